#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/Toolkit.h"

/// The rows of the bundle window.
namespace NumberedEditor::UI {

/// A bar with "3 / 8" beside it.
class ProgressPanelView : public Platform::Component {
public:
    static constexpr int NOT_SET = -1;

    /// Optional.
    Platform::Handle<Platform::Text> textValue;
    Platform::Handle<Platform::ImageBox> progressBar;

    [[nodiscard]] int Value() const { return value; }
    [[nodiscard]] int MaxValue() const { return maxValue; }
    void SetValue(int current) { SetValue(current, maxValue); }
    void SetMaxValue(int max) { SetValue(value, max); }
    /// Without a value, or with nothing to count, the text is empty and the bar stays as it is.
    void SetValue(int current, int max);
    void Advance() { SetValue(value + 1); }

private:
    int value = NOT_SET;
    int maxValue = NOT_SET;
};

/// One chunk of an app's content.
class UpdateRecordView : public Platform::Component {
public:
    Platform::Handle<Platform::Text> name;
    Platform::Handle<ProgressPanelView> Progress;
    Platform::Handle<Platform::Node> fail;

    [[nodiscard]] bool IsFail() const { return fail->ActiveSelf(); }
    void SetIsFail(bool failed) { fail->SetActive(failed); }
};

/// One app, over its chunks.
class ApplicationRecordView : public Platform::Component {
public:
    Platform::Handle<Platform::Text> positionApp;
    Platform::Handle<Platform::Text> nameApp;
    Platform::Handle<Platform::Text> namePackage;
    Platform::Handle<ProgressPanelView> Progress;
    Platform::Handle<Platform::Node> fail;
    Platform::Handle<Platform::Button> buttonDownloadInfo;
    Platform::Handle<Platform::Button> buttonDownloadAndUnpack;
    Platform::Handle<Platform::Node> BundleInfoContainer;
    Platform::Template<UpdateRecordView> chunkTemplate;

    /// The button that was clicked is unusable by then.
    Platform::Event<ApplicationRecordView&> OnDownloadInfoClicked;
    Platform::Event<ApplicationRecordView&> OnUnpackClicked;

    /// Its position in the list.
    [[nodiscard]] int Id() const { return id; }
    void SetId(int value);
    [[nodiscard]] bool IsFail() const { return fail->ActiveSelf(); }
    void SetIsFail(bool failed) { fail->SetActive(failed); }
    void AllowDownloadInfo(bool allowed) { buttonDownloadInfo->SetInteractable(allowed); }
    void AllowBundleUnpack(bool allowed) { buttonDownloadAndUnpack->SetInteractable(allowed); }

private:
    void OnCreate() override;

    int id = 0;
};

} // namespace NumberedEditor::UI
