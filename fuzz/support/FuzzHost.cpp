/*
 * Loads the plug-in, seeds a corpus, and holds a sample script with the means to play it. Targets
 * that need a document open a `Session` with the plug-in, and a `Runner` then plays requests
 * inside it. `SampleImage` plays the sample script through `PlayLines` and takes the image of the
 * document that results. The loaded module is the only state kept between calls.
 */
#include "support/FuzzHost.h"

#include <filesystem>
#include <fstream>

#include "database/DataBase.h"
#include "objectmodel/Module.h"
#include "objectmodel/Session.h"
#include "runner/Runner.h"
#include "support/BuildPaths.h"

IPlugIn* FuzzedPlugIn() {
    // Being static, the module loads on the first call and stays until the process exits, so one
    // pointer serves session after session.
    static const Module module(ModulePath());
    return module.PlugIn();
}

void SeedCorpus(int argc, char** argv, const std::vector<std::string>& seeds) {
    for (int index = 1; index < argc; ++index) {
        const std::filesystem::path folder = argv[index];
        std::error_code error;
        // A leading dash marks an option of libFuzzer. With `error` passed, a path that cannot be
        // examined counts as no folder instead of throwing.
        if (folder.string().starts_with('-') || !std::filesystem::is_directory(folder, error)) continue;
        // A first folder that has entries ends the search, so a later one gets no seeds. If the
        // folder cannot be read, `is_empty` answers false and nothing is written.
        if (!std::filesystem::is_empty(folder, error)) return;
        for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
            std::ofstream(folder / ("seed-" + std::to_string(seed)), std::ios::binary) << seeds[seed];
        }
        return;
    }
}

std::string_view SampleScript() {
    // The order of lines matters: a name bound by `as` must exist before a later line uses it with
    // `$`. The second line makes `gold`, and the fourth fills `box` with it.
    return R"({"op":"new","pages":2}
{"op":"swatch","rgb":[255,200,80],"as":"gold"}
{"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"}
{"op":"set","on":"$box","values":{"GeometricBounds":[36,36,136,236],"FillColor":"$gold","StrokeWeight":2}}
{"op":"call","on":"$page","id":"Create","class":"Polygon","with":{"NumberOfSides":5,"InsetPercentage":50},"as":"star"}
{"op":"set","on":"$star","values":{"GeometricBounds":[110,70,196,160],"StrokeType":"$Dashed"}}
{"op":"call","on":"$page","id":"Create","class":"Oval","as":"moon"}
{"op":"set","on":"$moon","id":"GeometricBounds","value":[100,350,210,460]}
{"op":"call","on":"$moon","id":"Create","class":"Image","as":"photo"}
{"op":"set","on":"$photo","id":"GraphicBounds","value":[0,0,40,30]}
{"op":"call","on":"$moon","id":"Fit","with":{"Given":"#FillProportionally"}}
{"op":"call","on":"$page","id":"Create","class":"GraphicLine","as":"line"}
{"op":"set","on":"$line","id":"GeometricBounds","value":[300,40,300,240]}
{"op":"call","on":"$page","id":"Create","class":"TextFrame","as":"text"}
{"op":"set","on":"$text","id":"GeometricBounds","value":[400,36,500,300]}
{"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"left"}
{"op":"set","on":"$left","id":"GeometricBounds","value":[520,36,560,76]}
{"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"right"}
{"op":"set","on":"$right","id":"GeometricBounds","value":[520,96,560,136]}
{"op":"call","on":"$page","id":"Create","class":"Group","with":{"GroupItems":["$left","$right"]},"as":"pair"}
{"op":"call","on":"$pair","id":"Rotate","with":{"By":30}}
{"op":"call","on":"$page","id":"Create","class":"FlexObject","as":"row"}
{"op":"set","on":"$row","id":"GeometricBounds","value":[600,36,700,400]}
{"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"cell"}
{"op":"set","on":"$cell","id":"GeometricBounds","value":[0,0,30,30]}
{"op":"call","on":"$row","id":"AddToFlexAtEnd","with":{"ItemToAdd":"$cell"}}
{"op":"call","on":"$cell","id":"Duplicate","as":"cell2"}
{"op":"call","on":"$row","id":"AddToFlexAtEnd","with":{"ItemToAdd":"$cell2"}}
{"op":"set","on":"$star","id":"Locked","value":true}
{"op":"call","on":"$box","id":"ConvertShape","with":{"Given":"#ShapeOval"}}
{"op":"call","on":"$page2","id":"Create","class":"Rectangle","as":"other"}
{"op":"call","on":"$other","id":"Move","with":{"By":[700,10]}}
{"op":"call","on":"$doc","id":"Create","class":"ObjectStyleGroup","with":{"Name":"Town"},"as":"town"}
{"op":"call","on":"$doc","id":"Create","class":"ObjectStyle","with":{"Name":"Base"},"as":"base"}
{"op":"set","on":"$base","values":{"StrokeColor":"$gold","StrokeWeight":3,"FillColor":"$Black"}}
{"op":"call","on":"$town","id":"Create","class":"ObjectStyle","with":{"Name":"Child","BasedOn":"$base"},"as":"child"}
{"op":"set","on":"$child","id":"StrokeWeight","value":5}
{"op":"get","on":"$child","id":"ObjectExportOptions","as":"styleexports"}
{"op":"set","on":"$styleexports","values":{"AltTextSourceType":"#SourceCustom","AltTextCustomText":"a box"}}
{"op":"call","on":"$child","id":"Create","class":"ObjectStyleExportTagMap","with":{"ExportType":"HTML","ExportTag":"section","ExportClass":"box","ExportTagAttributes":""}}
{"op":"set","on":"$box","id":"AppliedObjectStyle","value":"$child"}
{"op":"set","on":"$pair","id":"AppliedObjectStyle","value":"$base"}
{"op":"set","on":"$box","id":"StrokeWeight","value":7}
{"op":"set","on":"$doc","id":"AppliedGraphicObjectStyle","value":"$child"}
{"op":"get","on":"$star","id":"ObjectExportOptions","as":"exports"}
{"op":"set","on":"$exports","values":{"AltTextSourceType":"#SourceCustom","AltTextCustomText":"a star"}}
)";
}

int PlayLines(Runner& runner, std::string_view script) {
    int failures = 0;
    while (!script.empty()) {
        // Without a newline `find` answers `npos`, which the minimum turns into the length of what
        // is left. For `a`, a newline and `b`, `end` is 1 and two characters go; then `end` is 1
        // again and the last one goes.
        const std::size_t end = std::min(script.find('\n'), script.size());
        // A null reply does not count as a failure, and a failed line does not stop those after
        // it.
        if (const auto reply = runner.Play(script.substr(0, end)); reply && !reply->ok) ++failures;
        script.remove_prefix(std::min(end + 1, script.size()));
    }
    return failures;
}

DataBaseImage SampleImage() {
    Runner runner;
    PlayLines(runner, SampleScript());
    // The newest document is the last in the list, so documents opened earlier in the session do
    // not matter.
    return ImageOf(*Session::Current().DataBases().back());
}
