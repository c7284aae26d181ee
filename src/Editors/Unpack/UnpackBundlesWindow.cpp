/*
 * Fills the list of apps from the project files and turns clicks into routines that download their
 * content. Open rebuilds appInfoContainers, and ShowApps gives each row its index in that vector
 * as an id, which is all that a row's click handler passes on to its step. The steps run across
 * many frames and are steered by flags: triggerStop asks them to end at their next check, and
 * isAutomaticMode tells them that a run over all apps will carry on after them.
 */
#include "Editors/Unpack/UnpackBundlesWindow.h"

#include "Editors/Common/ListContentUpdater.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Log.h"

namespace NumberedEditor::UI {

using namespace Platform;

void UnpackBundlesWindow::OnCreate() {
    unpackAll->Clicked.Add(this, &UnpackBundlesWindow::OnDownloadAndUnpackAllHandler);
    unpackStop->Clicked.Add(this, &UnpackBundlesWindow::OnStopClickedHandler);
    closeWindow->Clicked.Add(this, &UnpackBundlesWindow::OnCloseWindowClickedHandler);
}

void UnpackBundlesWindow::Open() {
    Owner().SetActive(true);
    StopAllRoutines(); // They refer to the apps of the last opening.
    extractor.snapshootSprite->Owner().SetActive(false);

    appInfoContainers.clear();
    // If the reading throws, the window still opens, with the apps gathered until then, or with
    // the note if there are none.
    try {
        const auto folder = std::filesystem::current_path() / "Settings" / "Projects";
        for (auto& settings : Models::BuildSettingsForStandaloneEditor::ReadProjects(folder))
            appInfoContainers.push_back({.BuildSettings = std::move(settings)});
    } catch (const std::runtime_error& error) {
        Log::Error(Format("Cannot read the project files: {0}", error.what()));
    }
    ShowApps();
    // This keeps the maximum of the last run. Before the first run there is none, and the text
    // stays empty.
    globalProgress->SetValue(0);
    isAutomaticMode = false;
    SetRunning(false);
}

void UnpackBundlesWindow::ShowApps() {
    int position = 0;
    const auto show = [&](AppInfoContainer& app, ApplicationRecordView& row) {
        const auto& settings = app.BuildSettings;
        app.row = row;
        // The id is an index, so the numbering starts at zero and the first row reads "0.".
        row.SetId(position++);
        row.nameApp->SetText(Format("{0} ({1})", settings.ApplicationName, settings.RuntimeSettings.platform));
        row.namePackage->SetText(settings.PackageName);
        row.SetIsFail(false);
        row.Progress->SetValue(0);
        // A row that still had this window's handler from an earlier filling would start its step
        // twice on one click.
        row.OnDownloadInfoClicked.RemoveAll(this);
        row.OnDownloadInfoClicked.Add(this, &UnpackBundlesWindow::OnDownloadInfoClickHandler);
        row.OnUnpackClicked.RemoveAll(this);
        row.OnUnpackClicked.Add(this, &UnpackBundlesWindow::OnDownloadBundlesClickHandler);
        ListContentUpdater::HideFrom(*row.BundleInfoContainer, 0);
    };
    ListContentUpdater::Update(scroll->content->Owner(), rowTemplate, appInfoContainers, show);
    noAppsNote->SetActive(appInfoContainers.empty());
}

void UnpackBundlesWindow::OnDownloadAndUnpackAllHandler() {
    StopAllRoutines(); // A stopped step may still be waiting for its answer, and would go on beside this run.
    isAutomaticMode = true;
    triggerStop = false;
    SetRunning(true);
    AllowRowButtons(false);
    StartRoutine(AutomateDownloadAndUnpack());
}

// Ends no routine itself. A step that waits for an answer goes on until it next looks at
// triggerStop, and the automatic run returns once the step it awaits is over, because
// isAutomaticMode is off. Rows without a list of chunks get their unpack button as well; clicking
// it only logs the app as skipped and marks it as failed.
void UnpackBundlesWindow::OnStopClickedHandler() {
    triggerStop = true;
    isAutomaticMode = false;
    SetRunning(false);
    AllowRowButtons(true);
}

void UnpackBundlesWindow::OnCloseWindowClickedHandler() {
    OnStopClickedHandler();
    Owner().SetActive(false);
}

void UnpackBundlesWindow::OnDownloadInfoClickHandler(ApplicationRecordView& view) {
    // A stop from before would otherwise end the new step at its first check.
    triggerStop = false;
    SetRunning(true);
    StartRoutine(ManualDownloadingContentUpdateIndex(view.Id()));
}

void UnpackBundlesWindow::OnDownloadBundlesClickHandler(ApplicationRecordView& view) {
    triggerStop = false;
    SetRunning(true);
    StartRoutine(ManualDownloadingUpdateBundles(view.Id()));
}

void UnpackBundlesWindow::SetRunning(bool running) {
    unpackAll->SetInteractable(!running);
    unpackStop->Owner().SetActive(running);
}

// Needs the row handles that ShowApps stores, so it must not run between the filling of
// appInfoContainers and that call.
void UnpackBundlesWindow::AllowRowButtons(bool allowed) {
    for (const AppInfoContainer& app : appInfoContainers) {
        app.row->AllowDownloadInfo(allowed);
        app.row->AllowBundleUnpack(allowed);
    }
}

void UnpackBundlesWindow::EndStep() {
    if (!isAutomaticMode)
        SetRunning(false);
}

} // namespace NumberedEditor::UI
