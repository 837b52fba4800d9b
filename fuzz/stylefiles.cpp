// Imports a style file into a document that has styles and items of its own, and then works with what came in through
// the runner. The input is the file itself, or edits of the image inside a file that the sample document's styles
// exported; the last bytes choose how the file is taken in and which requests follow. Whatever the file holds, the
// document stays consistent; a refused import changes no stored byte; and the styles export and import again.

#include <array>
#include <fstream>
#include <iostream>

#include "database/DataBase.h"
#include "database/MemoryStream.h"
#include "document/Consistency.h"
#include "host/commands/ErrorUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/plugins/FvFile.h"
#include "objectmodel/Session.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "runner/Runner.h"
#include "support/FuzzHost.h"
#include "support/ImageEdits.h"
#include "support/TemporaryFolder.h"

namespace {

/// The document that takes the styles in: items to apply them to, and styles whose names clash with the file's.
constexpr std::string_view kTarget = R"({"op":"new"}
{"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"}
{"op":"set","on":"$box","id":"GeometricBounds","value":[36,36,136,236]}
{"op":"call","on":"$page","id":"Create","class":"Oval","as":"moon"}
{"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"left"}
{"op":"call","on":"$page","id":"Create","class":"Group","with":{"GroupItems":["$moon","$left"]},"as":"pair"}
{"op":"call","on":"$doc","id":"Create","class":"ObjectStyleGroup","with":{"Name":"Town"},"as":"town"}
{"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Base"},"as":"base"}
{"op":"set","on":"$base","id":"StrokeWeight","value":2}
{"op":"set","on":"$box","id":"AppliedObjectStyle","value":"$base"}
)";

/// Requests that name what came in, which every input plays first. The target's own objects are @1 to @7 (its document,
/// items, group of styles and style "Base"), the built-in styles @8 to @11, and the styles that came in follow.
constexpr const char* kListStyles = R"({"op":"all","on":"$doc","class":"ObjectStyle","as":"styles"})";
constexpr const char* kListGroups = R"({"op":"all","on":"$doc","class":"ObjectStyleGroup","as":"groups"})";
constexpr const char* kListItems = R"({"op":"all","on":"$page","class":"PageItem","as":"items"})";

/// Requests that use the styles, which the input chooses among.
constexpr const char* kUses[] = {
    R"({"op":"call","on":"$items","id":"ApplyObjectStyle","with":{"Using":"@12","ClearingOverrides":true}})",
    R"({"op":"call","on":"$items","id":"ApplyObjectStyle","with":{"Using":"@13","ClearingOverrides":false}})",
    R"({"op":"call","on":"$items","id":"ApplyObjectStyle","with":{"Using":"@14"}})",
    R"({"op":"call","on":"$items","id":"ClearObjectStyleOverrides"})",
    R"({"op":"set","on":"@12","values":{"StrokeWeight":4,"FillColor":"$Black"}})",
    R"({"op":"set","on":"@13","values":{"StrokeWeight":0,"StrokeColor":"$None"}})",
    R"({"op":"set","on":"@13","id":"BasedOn","value":"@12"})",
    R"({"op":"set","on":"@12","id":"BasedOn","value":"@14"})",
    R"({"op":"set","on":"@7","id":"BasedOn","value":"@15"})",
    R"({"op":"set","on":"@14","id":"Name","value":"Base"})",
    R"({"op":"call","on":"$styles","id":"Duplicate"})",
    R"({"op":"call","on":"@12","id":"Delete"})",
    R"({"op":"call","on":"@13","id":"DeleteReplacing","with":{"Using":"Base"}})",
    R"({"op":"call","on":"@15","id":"DeleteReplacing","with":{"Using":"[Normal Graphics Frame]"}})",
    R"({"op":"call","on":"$groups","id":"Delete","with":{"CodeRplc":"@9"}})",
    R"({"op":"call","on":"@14","id":"Move","with":{"ReferenceObjectPosition":"#AtEnd","KeyObject":"@6"}})",
    R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"New","BasedOn":"@13"}})",
    R"({"op":"set","on":"$doc","id":"AppliedGraphicObjectStyle","value":"@12"})",
    R"({"op":"set","on":"$doc","id":"AppliedTextObjectStyle","value":"@13"})",
    R"({"op":"call","on":"$page","id":"Create","class":"Rectangle"})",
    R"({"op":"call","on":"$items","id":"Duplicate"})",
    R"({"op":"get","on":"@14","id":"ObjectExportOptions","as":"exports"})",
    R"({"op":"set","on":"$exports","values":{"AltTextSourceType":"#SourceCustom","AltTextCustomText":"text"}})",
    R"({"op":"undo"})",
    R"({"op":"redo"})",
};

/// The whole file and the image inside it, of the sample document's styles.
struct Sample {
    std::string file;
    std::string header;  ///< What comes before the image.
    DataBaseImage image;
};

/// Those of the newest document.
UIDRef Workspace() { return QueryDocument(Session::Current().DataBases().back().get())->GetDocWorkSpace(); }

/// Of the running session.
Utils<Facade::IObjectStylesFacade> Styles() { return {}; }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const Sample& TheSample() {
    static const Sample sample = [] {
        const Session session(FuzzedPlugIn());
        Runner runner;
        PlayLines(runner, SampleScript());
        const TemporaryFolder folder;
        const FvFile file((folder / "sample.styles").string());
        if (Styles()->ExportObjectStyles(Workspace().FindBoss(), file, {}) != kSuccess) std::abort();
        Sample made{ReadFile(folder / "sample.styles"), {}, {}};
        ReadStream in(made.file);
        std::array<char, 12> header{};
        in.XferBytes(header.data(), header.size());
        made.header.assign(header.data(), header.size());
        XferImage(in, made.image);
        if (in.HasFailed() || in.GetRemainingLength() > 0) std::abort();
        return made;
    }();
    return sample;
}

void Check(bool condition, const char* fault, const std::vector<std::string>& faults = {}) {
    if (condition) return;
    std::cerr << "stylefiles: " << fault << '\n';
    for (const std::string& each : faults) std::cerr << "  " << each << '\n';
    std::abort();
}

void ExpectConsistent(IDataBase& document, const char* after) {
    const auto faults = FindInconsistencies(document);
    if (!faults.empty()) std::cerr << "after " << after << ":\n";
    Check(faults.empty(), "the document is not consistent", faults);
}

/// Takes the file in by one of the two roads that read style files: an import, or a load with a way to settle clashes.
ErrorCode TakeIn(const std::filesystem::path& path, int road) {
    const FvFile file(path.string());
    if (road == 0) return Styles()->ImportObjectStyles(Workspace().FindBoss(), file);
    return Styles()->LoadObjectStylesFromFile(Workspace().FindBoss(), 0, file, {}, road - 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const Sample& sample = TheSample();
    // The sample file as it is, for each road; then each kind of edit of its image.
    std::vector<std::string> seeds;
    for (char road = 0; road < 5; ++road) seeds.push_back(sample.file + road + '\0' + '\x01');
    for (int edit = 0; edit <= static_cast<int>(Edit::kMaxValue); ++edit) {
        std::string seed(24, '\x7f');
        seed[0] = '\x01';
        seed[seed.size() - 5] = static_cast<char>(edit);
        seed.back() = '\0';
        seeds.push_back(seed);
    }
    SeedCorpus(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Sample& sample = TheSample();
    const bool whole = input.ConsumeBool();
    const int uses = input.ConsumeIntegralInRange(0, 8);
    const int road = input.ConsumeIntegralInRange(0, 4);
    std::string file;
    std::vector<const char*> chosen;
    if (whole) {
        for (int count = 0; count < uses; ++count) chosen.push_back(input.PickValueInArray(kUses));
        file = input.ConsumeRemainingBytesAsString();
    } else {
        DataBaseImage image = sample.image;
        for (int edits = input.ConsumeIntegralInRange(1, 6); edits > 0; --edits) ApplyEdit(input, image);
        for (int count = 0; count < uses; ++count) chosen.push_back(input.PickValueInArray(kUses));
        file = sample.header;
        WriteStream out(file);
        XferImage(out, image);
    }

    const Session session(FuzzedPlugIn());
    const TemporaryFolder folder;
    std::ofstream(folder / "taken.styles", std::ios::binary) << file;
    Runner runner;
    Check(PlayLines(runner, kTarget) == 0, "the target document cannot be made");
    DataBase& document = *Session::Current().DataBases().back();
    const DataBaseImage before = ImageOf(document);

    const ErrorCode taken = TakeIn(folder / "taken.styles", road);
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    if (taken != kSuccess) {
        Check(ImageOf(document) == before, "a refused style file changed the document");
        return 0;
    }
    ExpectConsistent(document, "the styles came in");

    std::string script = std::string(kListStyles) + '\n' + kListGroups + '\n' + kListItems + '\n';
    for (const char* use : chosen) script += std::string(use) + '\n';
    PlayLines(runner, script);
    ExpectConsistent(document, "the styles were used");

    // What came in goes out again, and comes into a new document.
    const std::filesystem::path again = folder / "again.styles";
    Check(Styles()->ExportObjectStyles(Workspace().FindBoss(), FvFile(again.string()), {}) == kSuccess,
          "the styles that came in cannot be exported");
    Check(runner.Play(R"({"op":"new"})")->ok, "no new document");
    Check(TakeIn(again, 0) == kSuccess, "the styles that came in cannot be imported again once exported");
    ExpectConsistent(*Session::Current().DataBases().back(), "the styles came in again");

    const std::string saved = (folder / "saved").string();
    if (runner.Play(R"({"op":"save","file":")" + saved + R"("})")->ok) {
        const auto reply = runner.Play(R"({"op":"open","file":")" + saved + R"("})");
        Check(reply->ok, "a saved document does not open again");
    }
    return 0;
}
