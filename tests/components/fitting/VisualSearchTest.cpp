/*
 * Runs the visual search against a recorder that stands in for the asset library, and checks when
 * a search is allowed and what becomes of the exported picture. The parameterised test sets up the
 * recorder from a case, invokes the search on a frame with an image, then compares the files,
 * events, pending requests and shown panels with what the case expects. The remaining tests look
 * at the exported pixels and at which selections may search. The fixture points the temporary
 * directory at a folder of its own, so exported files can be found by their place.
 */
#include <opencv2/imgcodecs.hpp>

#include <cstdlib>
#include <filesystem>

#include "FittingFixture.h"
#include "host/session/WLocaleSetting.h"
#include "items/StoredImages.h"
#include "session/SessionFacilities.h"
#include "support/TemporaryFolder.h"

namespace {

/// What the host offers, and what the search is to do with it.
struct Case {
    const char* name;
    // The defaults describe a host where everything works, so a case names just what differs.
    // Designated initialisers have to follow the order of these members.
    bool installed = true, ready = true, keepsRequests = false, exportFails = false, hasPanel = true;
    Product product = Product::kLayout;

    ErrorCode result = kSuccess;
    bool sent = false, queued = false, shown = false, kept = false;
    const char* applicationCode = "FOLV";
};

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

class VisualSearch : public FittingFixture {
protected:
    // The members are ready before this body runs, so the path exists as a string by the time the
    // directory is made and TMPDIR is set to it.
    VisualSearch() {
        std::filesystem::create_directory(temporary_);
        setenv("TMPDIR", temporary_.c_str(), 1);
    }
    ~VisualSearch() override { unsetenv("TMPDIR"); }

    AssetLibraryRecorder& library = SessionFacilities::Current().assetLibrary;

private:
    // Has to be declared before temporary_, whose initialiser uses it.
    TemporaryFolder folder_;
    // A name that JSON has to escape.
    const std::string temporary_ = (folder_ / "say \"cheese\" \\ now").string();
};

class VisualSearchRequest : public VisualSearch, public testing::WithParamInterface<Case> {};

TEST_P(VisualSearchRequest, IsSentQueuedOrDroppedWithItsFile) {
    const Case& c = GetParam();
    library.isInstalled = c.installed;
    library.hasPanel = c.hasPanel;
    library.isPanelReady = c.ready;
    library.keepsPendingRequests = c.keepsRequests;
    library.exportFails = c.exportFails;
    WLocaleSetting::SetLocale({c.product});
    const UIDRef image = Image();

    EXPECT_EQ(facade->InvokeVisualSearch(Parent(image)), c.result);

    // Without a library or a panel the search gives up before it exports, so there is no file to
    // look at below.
    if (!c.installed || !c.hasPanel) {
        EXPECT_TRUE(library.exportedFiles.empty());
        return;
    }
    // The recorder notes the path even when the export is told to fail, so failed exports are
    // checked here as well.
    ASSERT_EQ(library.exportedFiles.size(), 1u);
    const std::string& file = library.exportedFiles.front();
    EXPECT_EQ(std::filesystem::path(file).parent_path(), std::getenv("TMPDIR"));
    EXPECT_EQ(std::filesystem::path(file).extension(), ".png");
    // The file outlives the call just where a request was sent or queued, because the request asks
    // its receiver to delete the file after use. In the other cases nobody would, so it must be
    // gone already.
    EXPECT_EQ(std::filesystem::exists(file), c.kept);
    if (c.kept) {
        EXPECT_EQ(cv::imread(file).size(), cv::Size(500, 500));
    }

    // The path is escaped on its own, before it is put into the JSON. The whole text is compared,
    // so the order of the keys counts too.
    const std::string request =
        R"({"deleteFileAfterUse":true,"imagePath":")" + Escaped(file) + R"(","mode":"similarity"})";
    using Event = AssetLibraryRecorder::Event;
    std::vector<Event> events;
    if (c.sent) events.push_back({"com.vantric.Shelvary.events.InvokeVisualSearch", 1, c.applicationCode, 0, request});
    EXPECT_EQ(library.events, events);
    std::vector<std::pair<IAssetLibraryRequests::Kind, std::string>> pending;
    if (c.queued) pending.emplace_back(IAssetLibraryRequests::Kind::kVisualSearch, request);
    EXPECT_EQ(library.pendingRequests, pending);
    EXPECT_EQ(library.shownPanels.size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_TRUE(library.shownPanels.front().second);
    }
    // Removing a file that is already gone is no error, so this also suits the cases that keep
    // nothing.
    std::filesystem::remove(file);
}

// A ready panel gets an event, while a waiting one needs a store that keeps the request until
// later. Without that store the panel is still shown, but the call fails and the file goes. A
// failed export ends the search before any panel is shown, whether the panel is ready or not.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisualSearchRequest,
    testing::Values(
        Case{.name = "NoLibrary", .installed = false, .result = kFailure},
        Case{.name = "NoPanel", .hasPanel = false, .result = kFailure},
        Case{.name = "ReadyPanel", .sent = true, .shown = true, .kept = true},
        Case{.name = "ReadyPanelOfTheCopyEditor",
             .product = Product::kCopyEditor,
             .sent = true,
             .shown = true,
             .kept = true,
             .applicationCode = "KELT"},
        Case{.name = "ReadyPanelOfAnyProduct", .product = Product::kAny, .sent = true, .shown = true, .kept = true},
        Case{.name = "ReadyPanelFailedExport", .exportFails = true, .result = kFailure},
        Case{.name = "WaitingPanelAndStore",
             .ready = false,
             .keepsRequests = true,
             .queued = true,
             .shown = true,
             .kept = true},
        Case{.name = "WaitingPanelWithoutStore", .ready = false, .result = kFailure, .shown = true},
        Case{.name = "WaitingPanelFailedExport",
             .ready = false,
             .keepsRequests = true,
             .exportFails = true,
             .result = kFailure}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(VisualSearch, TheExportedPictureShowsThePixelsThatTheDocumentKeeps) {
    library.isInstalled = true;
    const UIDRef image = Image();
    std::vector<uint8_t> red;
    // OpenCV orders channels as blue, green, red, so this is pure red, 8 pixels wide and 4 high.
    // PNG is lossless, which allows an exact comparison below.
    cv::imencode(".png", cv::Mat(4, 8, CV_8UC3, cv::Scalar(0, 0, 255)), red);
    InOneStep([&] { StoredImages::Attach(image, red); });

    ASSERT_EQ(facade->InvokeVisualSearch(Parent(image)), kSuccess);
    ASSERT_EQ(library.exportedFiles.size(), 1u);
    const cv::Mat exported = cv::imread(library.exportedFiles.front());
    std::filesystem::remove(library.exportedFiles.front());
    // Row and column 250 are the middle of the 500 by 500 picture.
    EXPECT_EQ(exported.at<cv::Vec3b>(250, 250), cv::Vec3b(0, 0, 255));
}

// Relies on the recorder starting out without an installed library. What the item holds does not
// matter then, just that there is exactly one.
TEST_F(VisualSearch, WithoutTheLibraryAnySingleItemMaySearch) {
    const UIDRef frame = Frame(kFrame), other = Rectangle({0, 0, 10, 10});
    EXPECT_TRUE(facade->CanInvokeVisualSearch(frame));
    EXPECT_TRUE(facade->CanInvokeVisualSearch(other));
    EXPECT_FALSE(facade->CanInvokeVisualSearch(UIDList{frame, other}));
    EXPECT_FALSE(facade->CanInvokeVisualSearch(UIDList(database)));
}

TEST_F(VisualSearch, WithTheLibraryOnlyOnePictureMaySearch) {
    library.isInstalled = true;
    const UIDRef image = Image(), locked = Lock(Image()), empty = Frame(kFrame), shape = Rectangle({0, 0, 10, 10});
    // The image and its frame count alike. A locked image rules out its frame too, and two items
    // are too many even if one of them would do.
    const std::pair<UIDList, bool> cases[] = {
        {Parent(image), true}, {image, true},  {Parent(locked), false},
        {empty, false},        {shape, false}, {UIDList{Parent(image), Parent(locked)}, false},
    };
    for (int index = 0; const auto& [items, expected] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(facade->CanInvokeVisualSearch(items), expected);
    }
    library.hasPanel = false;
    // Without a panel the strict check is dropped and a plain shape passes again, although
    // invoking the search would then fail.
    EXPECT_TRUE(facade->CanInvokeVisualSearch(shape));
}

}  // namespace
