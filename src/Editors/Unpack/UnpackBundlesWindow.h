#pragma once

#include "Editors/Unpack/BuildSettingsForStandaloneEditor.h"
#include "Editors/Unpack/PageExtractor.h"
#include "Editors/Unpack/RecordViews.h"
#include "Editors/Unpack/UnpackPaths.h"

#include <optional>
#include <vector>

namespace Content {
struct LibraryChunk;
}

namespace NumberedEditor::UI {

/// Downloads the content index, the chunks and the bundles of the apps in "Settings/Projects" into the download cache,
/// and makes an output folder for each chunk. The author runs the steps row by row, or all apps in turn. Whatever fails
/// is logged and marked, and the rest goes on.
class UnpackBundlesWindow : public Platform::Component {
public:
    Platform::Handle<Platform::Button> unpackAll;
    Platform::Handle<Platform::Button> unpackStop;
    Platform::Handle<Platform::Button> closeWindow;
    Platform::Handle<Platform::ScrollView> scroll;
    Platform::Template<ApplicationRecordView> rowTemplate;
    Platform::Handle<ProgressPanelView> globalProgress;
    /// Shown in place of an empty list.
    Platform::Handle<Platform::Node> noAppsNote;
    /// The download step does not use it, so the output folders stay empty.
    PageExtractor extractor;

    void Open();

private:
    struct Chunk {
        std::string url;
        std::string fileName;
        Platform::Handle<UpdateRecordView> view;
        /// Null if it could not be fetched or read.
        std::shared_ptr<const Content::LibraryChunk> record;
    };

    struct AppInfoContainer {
        Models::BuildSettingsForStandaloneEditor BuildSettings;
        Platform::Handle<ApplicationRecordView> row;
        /// None until a chunk step has run to its end.
        std::optional<std::vector<Chunk>> UpdateChunks;
        NumberedEditor::BundlePathResolver resolver;
    };

    using Download = std::optional<Platform::Bytes>;

    void OnCreate() override;
    void ShowApps();

    void OnDownloadAndUnpackAllHandler();
    void OnStopClickedHandler();
    void OnCloseWindowClickedHandler();
    void OnDownloadInfoClickHandler(ApplicationRecordView& view);
    void OnDownloadBundlesClickHandler(ApplicationRecordView& view);
    void SetRunning(bool running);
    void AllowRowButtons(bool allowed);
    /// An automatic run goes on from here; otherwise the window is idle again.
    void EndStep();

    Platform::Routine AutomateDownloadAndUnpack();
    /// Ends once it has started the chunk step.
    Platform::Routine ManualDownloadingContentUpdateIndex(int recordIndex);
    /// Returns whether the text was an index.
    bool UpdateRecordAfterManualDownloadingContentUpdateIndex(int recordIndex, std::string_view json);
    Platform::Routine ManualDownloadingBundlesInfo(int recordIndex, std::vector<Chunk> chunks);
    Platform::Routine ManualDownloadingUpdateBundles(int recordIndex);
    Platform::Routine DonwloadingBundle(int recordIndex, Chunk chunk);
    /// Leaves the result empty, and logs why, if the request fails.
    Platform::Routine Fetch(std::string url, Download& result);

    /// In the order of the rows.
    std::vector<AppInfoContainer> appInfoContainers;
    bool isDownloadingBundleInfo = false;
    bool isAutomaticMode = false;
    bool triggerStop = false;
};

} // namespace NumberedEditor::UI
