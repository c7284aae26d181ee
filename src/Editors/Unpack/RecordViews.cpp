/*
 * Shows a row's numbers and passes clicks on its two buttons on as events that carry the row
 * itself.
 */
#include "Editors/Unpack/RecordViews.h"

#include "Platform/Runtime/Format.h"

namespace NumberedEditor::UI {

using namespace Platform;

void ProgressPanelView::SetValue(int current, int max) {
    value = current;
    maxValue = max;
    // A maximum of 0 is ruled out here because the fill divides by it. With 3 of 8 the bar is
    // filled to 0.375.
    const bool counts = value != NOT_SET && maxValue != NOT_SET && maxValue != 0;
    if (textValue)
        textValue->SetText(counts ? Format("{0} / {1}", value, maxValue) : "");
    if (counts)
        progressBar->SetFillAmount(float(value) / float(maxValue));
}

void ApplicationRecordView::OnCreate() {
    buttonDownloadInfo->Clicked.Add(this, [this] {
        // Disabled before the event is raised, so that a handler can still enable it again.
        AllowDownloadInfo(false);
        OnDownloadInfoClicked.Raise(*this);
    });
    buttonDownloadAndUnpack->Clicked.Add(this, [this] {
        AllowBundleUnpack(false);
        OnUnpackClicked.Raise(*this);
    });
    AllowBundleUnpack(false);
}

void ApplicationRecordView::SetId(int value) {
    id = value;
    positionApp->SetText(Format("{0}.", id));
}

} // namespace NumberedEditor::UI
