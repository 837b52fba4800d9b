// Opens a document whose objects were altered, with their checksums made right, and then works with it through the
// runner. The input is a list of edits of the sample document's objects, such as a reference pointed at another object
// or at none, a style reference pointed elsewhere, another class, a record or an object taken away; then a choice of
// requests to play on what opened, among them requests that apply, edit and delete its styles.

#include <iostream>

#include "database/DataBase.h"
#include "database/DataBaseFile.h"
#include "document/Consistency.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"
#include "runner/Runner.h"
#include "support/FuzzHost.h"
#include "support/ImageEdits.h"
#include "support/TemporaryFolder.h"

namespace {

/// Requests that name what was opened, which every input plays first: once styles, groups and items are listed in
/// this order, the document is @1 and its styles are named from @2 on.
constexpr const char* kListStyles = R"({"op":"all","on":"$doc","class":"ObjectStyle","as":"styles"})";
constexpr const char* kListGroups = R"({"op":"all","on":"$doc","class":"ObjectStyleGroup","as":"groups"})";

/// Requests that use what was opened, which the input chooses among.
constexpr const char* kUses[] = {
    R"({"op":"all","on":"$spread","class":"PageItem","as":"items"})",
    R"({"op":"all","on":"$page","class":"PageItem","as":"items"})",
    R"({"op":"all","on":"$doc","class":"PageItem","as":"items"})",
    R"({"op":"get","on":"$items","id":"GeometricBounds"})",
    R"({"op":"get","on":"$items","id":"VisibleBounds"})",
    R"({"op":"call","on":"$items","id":"Move","with":{"By":[10,5]}})",
    R"({"op":"call","on":"$items","id":"Rotate","with":{"By":15}})",
    R"({"op":"call","on":"$items","id":"Duplicate","as":"copies"})",
    R"({"op":"call","on":"$copies","id":"Delete"})",
    R"({"op":"set","on":"$items","id":"Locked","value":true})",
    R"({"op":"set","on":"$items","id":"Locked","value":false})",
    R"({"op":"call","on":"$page","id":"Create","class":"Group","with":{"GroupItems":"$items"},"as":"group"})",
    R"({"op":"call","on":"$group","id":"Ungroup"})",
    R"({"op":"call","on":"$doc","id":"Align","with":{"AlignDistributeItems":"$items","AlignOption":"#TopEdges"}})",
    R"({"op":"call","on":"$items","id":"Fit","with":{"Given":"#FillProportionally"}})",
    R"({"op":"call","on":"$items","id":"Fit","with":{"Given":"#FrameToContent"}})",
    R"({"op":"set","on":"$items","id":"FillColor","value":"$Black"})",
    R"({"op":"call","on":"$items","id":"ConvertShape","with":{"Given":"#ShapeOval"}})",
    R"({"op":"call","on":"$items","id":"BringToFront"})",
    R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"})",
    R"({"op":"call","on":"$items","id":"Delete"})",
    R"({"op":"swatch","rgb":[1,2,3]})",
    kListStyles,
    kListGroups,
    R"({"op":"get","on":"@9","id":"AppliedObjectStyle"})",
    R"({"op":"set","on":"@10","id":"AppliedObjectStyle","value":"@3"})",
    R"({"op":"call","on":"$items","id":"ApplyObjectStyle","with":{"Using":"@5","ClearingOverrides":true}})",
    R"({"op":"call","on":"$items","id":"ApplyObjectStyle","with":{"Using":"@2","ClearingOverrides":false}})",
    R"({"op":"call","on":"$items","id":"ClearObjectStyleOverrides"})",
    R"({"op":"set","on":"@4","values":{"StrokeWeight":4,"FillColor":"$Black"}})",
    R"({"op":"set","on":"@5","values":{"StrokeWeight":1,"StrokeColor":"$None"}})",
    R"({"op":"set","on":"@5","id":"BasedOn","value":"@4"})",
    R"({"op":"set","on":"@6","id":"BasedOn","value":"@5"})",
    R"({"op":"set","on":"@4","id":"Name","value":"Renamed"})",
    R"({"op":"call","on":"$styles","id":"Duplicate"})",
    R"({"op":"call","on":"@6","id":"Delete"})",
    R"({"op":"call","on":"@5","id":"DeleteReplacing","with":{"Using":"[Normal Graphics Frame]"}})",
    R"({"op":"call","on":"$groups","id":"Delete","with":{"CodeRplc":"@4"}})",
    R"({"op":"call","on":"@3","id":"Move","with":{"ReferenceObjectPosition":"#AtEnd","KeyObject":"@7"}})",
    R"({"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"New","BasedOn":"@6"}})",
    R"({"op":"call","on":"$groups","id":"Create","class":"ObjectStyle","with":{"Name":"Inside"}})",
    R"({"op":"set","on":"$doc","id":"AppliedGraphicObjectStyle","value":"@3"})",
    R"({"op":"set","on":"$doc","id":"AppliedTextObjectStyle","value":"@4"})",
    R"({"op":"get","on":"@9","id":"ObjectExportOptions","as":"exports"})",
    R"({"op":"set","on":"$exports","values":{"AltTextSourceType":"#SourceCustom","AltTextCustomText":"text"}})",
    R"({"op":"undo"})",
    R"({"op":"redo"})",
};

const DataBaseImage& Sample() {
    static const DataBaseImage image = [] {
        const Session session(FuzzedPlugIn());
        return SampleImage();
    }();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Sample();
    // An input of zeros points a reference at the first object; a few more bytes give each kind of edit.
    std::vector<std::string> seeds;
    for (int edit = 0; edit <= static_cast<int>(Edit::kMaxValue); ++edit) {
        std::string seed(24, '\x7f');
        seed[0] = '\x01';  // Edits, then uses, chosen from the end.
        seed.back() = static_cast<char>(edit);
        seeds.push_back(seed);
    }
    SeedCorpus(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Session session(FuzzedPlugIn());
    DataBaseImage image = Sample();
    for (int edits = input.ConsumeIntegralInRange(1, 8); edits > 0; --edits) ApplyEdit(input, image);

    const TemporaryFolder folder;
    WriteImage(image, folder / "damaged");
    Runner runner;
    const std::string open = R"({"op":"open","file":")" + (folder / "damaged").string() + R"("})";
    if (!runner.Play(open)->ok) return 0;
    FindInconsistencies(*Session::Current().DataBases().back());

    std::string uses = std::string(kListStyles) + '\n' + kListGroups + '\n' + kUses[0] + '\n';
    for (int count = input.ConsumeIntegralInRange(0, 12); count > 0; --count) {
        uses += input.PickValueInArray(kUses);
        uses += '\n';
    }
    uses += R"({"op":"draw","file":")" + (folder / "picture.svg").string() + R"("})" + '\n';
    PlayLines(runner, uses);
    FindInconsistencies(*Session::Current().DataBases().back());

    // What opened, and was saved, opens again.
    const std::string again = (folder / "again").string();
    if (runner.Play(R"({"op":"save","file":")" + again + R"("})")->ok) {
        const auto reply = runner.Play(R"({"op":"open","file":")" + again + R"("})");
        if (!reply->ok) {
            std::cerr << "documents: a saved document does not open again: " << reply->json << '\n';
            std::abort();
        }
    }
    return 0;
}
