/*
 * Speaks to the scripting providers as an outside client does, in lines of JSON played through the
 * Runner, and checks at six versions that what the script tables promise is really served. The
 * fixture makes one document with named objects, and later requests reach them as a dollar sign
 * and the name. Two tests work from lists written by hand, one follows a formula through saving
 * and opening, and the last walks every binding in the tables. That last one finds a sample object
 * for each binding, plays a fitting request, and judges the bindings without a sample by what the
 * others have proved.
 */
#include <nlohmann/json.hpp>

#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "runner/Runner.h"
#include "scripting/ScriptCode.h"
#include "scripting/ScriptTable.h"
#include "support/SessionFixture.h"
#include "support/TemporaryFolder.h"

namespace {

/// A request without its version, and what it answers.
struct Case {
    // The name of the target without its dollar sign, which Play adds.
    const char* on;
    // The inside of a JSON object without its braces, since Play puts the version and the target
    // before it and the closing brace after it.
    const char* request;
    // Zero stands for an answer that carries no error at all.
    int32_t error = 0;
};

/// Every property and method of the main provider, of the all-items provider and of matrices. The errors are those of a
/// document without links and master items, in a host that typesets no formula.
constexpr Case kCases[] = {
    {"box", R"("op":"set","values":{"gbnd":[0,0,9,9],"vbnd":[0,0,20,20]})"},
    {"box", R"("op":"set","values":{"phzs":50,"pvts":50,"Ahzs":80,"Avts":80})"},
    {"box", R"("op":"set","values":{"kang":10,"Aang":20,"pShr":10,"Askw":20})"},
    {"box", R"("op":"set","values":{"pLDs":"#PHir","pilr":"$layer","cntt":"#grpt","ibov":null,"plck":true})"},
    {"svg", R"("op":"set","values":{"pMLe":true,"sBsD":"<math/>"})"},
    {"svg", R"("op":"get","id":"ImTp")", 30615},
    {"svg", R"("op":"get","id":"clsp")", 30615},
    {"svg", R"("op":"get","id":"Appi")", 30615},
    {"svg", R"("op":"get","id":"Eppi")", 30615},
    {"box", R"("op":"call","id":"delo")"},
    {"box", R"("op":"call","id":"dupe","with":{"kobj":"$layer"})"},
    {"box", R"("op":"call","id":"move","with":{"kobj":"$page"})"},
    {"box", R"("op":"call","id":"kdrt","with":{"By":30})"},
    {"box", R"("op":"call","id":"Sher","with":{"By":30})"},
    {"box", R"("op":"call","id":"rxfm")"},
    {"box", R"("op":"call","id":"fitc","with":{"givn":"#cenc"})"},
    {"box", R"("op":"call","id":"btfr")"},
    {"box", R"("op":"call","id":"brfr")"},
    {"box", R"("op":"call","id":"snbw")"},
    {"box", R"("op":"call","id":"snbk")"},
    {"group", R"("op":"call","id":"ugrp")"},
    {"box", R"("op":"call","id":"unlk","with":{"from":"#page"})", 11287},
    {"text", R"("op":"call","id":"CtRt")"},
    {"box", R"("op":"call","id":"ISPH","with":{"with":"$oval"})"},
    {"box", R"("op":"call","id":"UNPH","with":{"with":"$oval"})"},
    {"box", R"("op":"call","id":"DFPH","with":{"with":"$oval"})"},
    {"oval", R"("op":"call","id":"RDPH","with":{"with":"$box"})"},
    {"box", R"("op":"call","id":"XOPH","with":{"with":"$oval"})"},
    {"box", R"("op":"call","id":"MCPH","with":{"with":"$oval"})"},
    {"box", R"("op":"call","id":"RCPH")"},
    {"svg", R"("op":"call","id":"crML")", 1},
    {"svg", R"("op":"call","id":"HmmM","with":{"pSyD":"all"})"},
    {"svg", R"("op":"call","id":"rSwD","with":{"pSyD":"one"})"},
    {"svg", R"("op":"call","id":"fPEm")"},
    {"svg", R"("op":"call","id":"oMLs")"},
    {"matrix", R"("op":"call","id":"xfro","with":{"xfra":30})"},
    {"matrix", R"("op":"call","id":"xfsc","with":{"xfsx":2,"xfsy":3})"},
    {"matrix", R"("op":"call","id":"xfsk","with":{"xfkm":1})"},
    {"matrix", R"("op":"call","id":"xftr","with":{"xftx":2,"xfty":3})"},
    {"matrix", R"("op":"call","id":"xfmu","with":{"xfmm":"$matrix"})"},
    {"matrix", R"("op":"call","id":"mInv")"},
    {"matrix", R"("op":"call","id":"ptop","with":{"ptpt":[1,2]})"},
};

/// One version of scripting, spoken through the runner.
class RunnerReach : public SessionFixture, public testing::WithParamInterface<const char*> {
protected:
    // Order matters: the frame must exist before the SVG is placed in it, and the line and the
    // star before the group that takes them in. Names such as app, doc, page and layer are not
    // made here; the runner binds them itself.
    RunnerReach() {
        runner.Play(R"({"op":"new"})");
        Create("page", "crec", "box");
        Create("page", "covl", "oval");
        Create("page", "txtf", "text");
        Create("page", "crec", "frame");
        Create("frame", "SVG ", "svg");
        Create("page", "glin", "line");
        Create("page", "cpgn", "star");
        Create("page", "grop", "group", R"({"grpi":["$line","$star"]})");
        Create("app", "mtrx", "matrix");
        Create("doc", "ObSt", "style", R"({"pnam":"Reached"})");
    }

    // Completes a request and gives back the parsed answer. At version 3.0, a get of gbnd on box
    // is sent as {"version":"3.0","on":"$box","op":"get","id":"gbnd"}. Each request played this
    // way also fails the test if its answer reports asserts, whether or not the caller looks at
    // the answer.
    nlohmann::json Play(const std::string& on, const std::string& request) {
        const std::string line = R"({"version":")" + std::string(GetParam()) + R"(","on":"$)" + on + "\"," + request;
        const auto answer = nlohmann::json::parse(runner.Play(line + "}").value().json);
        EXPECT_FALSE(answer.contains("asserts")) << line << answer;
        return answer;
    }

    nlohmann::json Get(const std::string& on, const std::string& id) {
        return Play(on, R"("op":"get","id":")" + id + "\"");
    }

    // Makes an object of the given class in the object called on and binds it to name. Using a
    // name again binds it to the newer object, which the tests rely on to get fresh targets.
    void Create(const std::string& on, const std::string& type, const std::string& name, const char* with = "{}") {
        const auto answer =
            Play(on, R"("op":"call","id":"crel","class":")" + type + R"(","as":")" + name + R"(","with":)" + with);
        EXPECT_EQ(answer["ok"], true) << answer;
    }

    Runner runner;
};

TEST_P(RunnerReach, EveryPropertyIsRead) {
    const std::pair<const char*, std::vector<const char*>> properties[] = {
        {"box", {"gbnd", "vbnd", "phzs", "Ahzs", "pvts", "Avts", "kang", "Aang", "pShr", "Askw"}},
        {"box", {"pLDs", "pilr", "plck", "cntt", "ibov", "ibel"}},
        {"svg", {"usvp", "MmlO", "pMLe", "sBsD"}},
        {"doc", {"aPgi", "aGrf"}},
        {"matrix", {"SPIN", "SLNT", "SLPX", "SLPY", "XGRO", "YGRO", "mxab", "MMAP", "pnam"}},
    };
    for (const auto& [on, ids] : properties) {
        // Only success is asked for, not a value, because the same list is read at every version.
        for (const char* id : ids) EXPECT_EQ(Get(on, id)["ok"], true) << id;
    }
}

TEST_P(RunnerReach, EveryPutAndMethodIsServed) {
    for (const auto& [on, request, error] : kCases) {
        // The cases delete, regroup and combine the box and the oval, so each case starts with new
        // ones under the same names. The other objects are shared by all cases and keep what
        // earlier ones did to them, which makes the order of the table matter.
        for (const auto& [name, type] : {std::pair{"box", "crec"}, {"oval", "covl"}}) Create("page", type, name);
        // An answer without an error counts as 0, so one comparison covers the cases that succeed
        // and those that must fail in a certain way.
        EXPECT_EQ(Play(on, request).value("error", 0), error) << request;
    }
}

TEST_P(RunnerReach, AFormulaKeepsItsSourceInTheFile) {
    const TemporaryFolder folder;
    // Begins with a comma because it is appended to a request that already has its op.
    const std::string file = R"(,"file":")" + (folder / "formula").string() + "\"";
    Play("svg", R"("op":"set","id":"sBsD","value":"<mi>π</mi>")");
    Play("doc", R"("op":"save")" + file);
    Play("doc", R"("op":"open")" + file);

    const nlohmann::json graphics = Get("doc", "aGrf")["value"];
    ASSERT_EQ(graphics.size(), 1u);
    // Sent without the Play helper, which can only address a target by name. Here the target is
    // the value that the collection returned, written back as JSON. The answer is searched as text
    // for the source that was set before saving.
    EXPECT_THAT(runner.Play(R"({"op":"get","id":"sBsD","on":)" + graphics[0].dump() + "}").value().json,
                testing::HasSubstr("<mi>π</mi>"));
}

/// An object of each class that a script can reach, by the name that the runner binds to it.
struct Sample {
    // Must be the same name under which the object was created or fetched, since it becomes the
    // target of the request.
    const char* name;
    // Used to look up the binding, and its code is what a request sends as the class.
    ScriptID scriptClass;
};

// The order matters: a binding that several of these classes share is played on the first one
// listed.
constexpr Sample kSamples[] = {
    {"app", c_Application},
    {"doc", c_Document},
    {"spread", c_Spread},
    {"page", c_Page},
    {"layer", c_Layer},
    {"None", c_Swatch},
    {"Solid", c_StrokeStyle},
    {"box", c_Rectangle},
    {"oval", c_Oval},
    {"text", c_TextFrame},
    {"svg", c_SVG},
    {"line", c_GraphicLine},
    {"star", c_Polygon},
    {"group", c_Group},
    {"flex", c_FlexObject},
    {"matrix", c_TransformationMatrix},
    {"defaults", c_PageItemDefaults},
    {"polygons", c_PolygonPreferences},
    {"fitting", c_FrameFittingOptions},
    {"layout", c_TransformAttributeOptions},
    {"aligning", c_AlignDistributePreferences},
    {"finding", c_FindObjectPreferences},
    {"changing", c_ChangeObjectPreferences},
    {"exporting", c_ObjectExportOptions},
    {"style", c_ObjectStyle},
    {"stylegroup", c_ObjectStyleGroup},
    {"tagmap", c_ObjectStyleExportTagMap},
    {"flexsettings", c_FlexLayoutSettings},
    {"itemeffects", c_ObjStyleXPPageItemSettingsCategory},
    {"strokeeffects", c_ObjStyleXPStrokeSettingsCategory},
    {"filleffects", c_ObjStyleXPFillSettingsCategory},
    {"contenteffects", c_ObjStyleXPContentSettingsCategory},
};

/// Where the runner makes an object of the class, or looks for its kind: by name, and by class.
std::pair<const char*, ScriptID> ParentFor(ScriptID scriptClass) {
    if (scriptClass == c_TransformationMatrix) return {"app", c_Application};
    if (scriptClass == c_ObjectStyle || scriptClass == c_ObjectStyleGroup) return {"doc", c_Document};
    if (scriptClass == c_ObjectStyleExportTagMap) return {"style", c_ObjectStyle};
    // Also the answer for classes that no script creates. That does no harm, because the function
    // is asked only about bindings of the create method.
    return {"page", c_Page};
}

/// Taken by their provider, which answers that they are not supported.
constexpr ScriptID kUnsupported[] = {p_CodePISz, p_CodeUoim, p_CodeUeim, p_CodeOcHe,
                                     p_CodeOcWi, p_CodeCHeT, p_CodeCWiT, p_CodeCIcv};

// Reads the first digit alone, so "7.0" becomes {7, 0}. A version with two digits before the
// point, or with a minor part other than 0, would be misread.
ScriptVersion VersionOf(std::string_view text) { return {text[0] - '0', 0}; }

/// What a binding needs to be reached: its provider serves that ID in that way.
using Service = std::tuple<ScriptBinding::Kind, ImplementationID, ScriptID>;

/// Plays every binding that wins at this version on an object of its class, and expects its provider to serve it. A
/// method runs on a copy, since it may delete its target. A class of which the runner reaches no object counts as
/// reached when its provider serves the same ID to another class.
TEST_P(RunnerReach, EveryBindingIsServed) {
    Create("page", "FlxO", "flex");
    // Settings objects are not created but read as a property of their owner. The "as" in the
    // request binds each one to the name that the samples use.
    for (const auto& [property, name, on] : {std::tuple{"PageItemDefaults", "defaults", "doc"},
                                             {"PolygonPreferences", "polygons", "doc"},
                                             {"FrameFittingOptions", "fitting", "box"},
                                             {"TransformAttributeOptions", "layout", "box"},
                                             {"AlignDistributePreferences", "aligning", "app"},
                                             {"FindObjectPreferences", "finding", "app"},
                                             {"ChangeObjectPreferences", "changing", "app"},
                                             {"ObjectExportOptions", "exporting", "box"}}) {
        EXPECT_EQ(Play(on, std::string(R"("op":"get","id":")") + property + R"(","as":")" + name + '"')["ok"], true);
    }
    // A group, made at a version that has groups, and the settings objects of the style.
    for (const char* line :
         {R"({"version":"7.0","on":"$doc","op":"call","id":"crel","class":"Obsg","as":"stylegroup"})",
          R"({"on":"$style","op":"call","id":"crel","class":"oset","as":"tagmap",)"
          R"("with":{"exty":"HTML","extt":"p","extc":"","exta":""}})",
          R"({"on":"$style","op":"get","id":"pfLO","as":"flexsettings"})",
          R"({"on":"$style","op":"get","id":"osps","as":"itemeffects"})",
          R"({"on":"$style","op":"get","id":"osss","as":"strokeeffects"})",
          R"({"on":"$style","op":"get","id":"osfs","as":"filleffects"})",
          R"({"on":"$style","op":"get","id":"oscs","as":"contenteffects"})"}) {
        EXPECT_EQ(nlohmann::json::parse(runner.Play(line).value().json)["ok"], true) << line;
    }
    // The same version goes into the lookups below and into the requests, so the binding that is
    // found is the one that the request should reach.
    const ScriptVersion version = VersionOf(GetParam());
    using enum ScriptBinding::Kind;

    std::set<Service> served;
    // Keeps addresses beyond the loop that fills it, so the entries of the script tables must stay
    // where they are.
    std::vector<const ScriptBinding*> unsampled;
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        // Creation and collections may also depend on the class of the parent.
        const auto parentOf = [&](ScriptID scriptClass) {
            // A collection that is limited to certain parents is looked up under the document,
            // because that is where its request is sent further down.
            if (binding.kind == kCollection) return binding.parents.empty() ? ScriptID() : c_Document;
            return binding.id == m_Create ? ParentFor(scriptClass).second : ScriptID();
        };
        // Compares addresses, not contents. A binding that is replaced by another at this version
        // is not what the lookup returns, so it matches no sample.
        const auto sample = std::ranges::find_if(kSamples, [&](const Sample& sample) {
            return ScriptTables::Find(binding.kind, sample.scriptClass, binding.id, version,
                                      parentOf(sample.scriptClass)) == &binding;
        });
        if (sample == std::end(kSamples)) {
            // Tells two reasons for having no sample apart. If the binding wins for its own class,
            // only a sample object is lacking, and it is judged after the loop. If it does not win
            // even there, it does not apply at this version and is passed over.
            const bool wins = ScriptTables::Find(binding.kind, binding.scriptClass, binding.id, version,
                                                 parentOf(binding.scriptClass)) == &binding;
            if (wins) unsampled.push_back(&binding);
            continue;
        }
        const std::string code = CodeOf(binding.id), type = CodeOf(sample->scriptClass);
        std::string on = sample->name, request;
        if (binding.kind == kProperty) {
            // Interchange files alone are meant to use these.
            const bool isForInterchange = binding.provider == kPageItemFVXPropsScriptProviderImpl;
            request = R"("op":"get","id":")" + code + (isForInterchange ? R"(","fvx":true)" : "\"");
        } else if (binding.kind == kCollection) {
            on = "doc";
            request = R"("op":"all","class":")" + type + "\"";
        } else if (binding.id == m_Create) {
            // Creation is asked of the parent, not of the sample, and without parameters. A class
            // that requires some may answer with an error, which is weighed below.
            on = ParentFor(sample->scriptClass).first;
            request = R"("op":"call","id":"crel","class":")" + type + "\"";
        } else {
            // Copies are made for page items, styles and style groups. Methods of any other class
            // run on the sample itself, so what they do to it stays for the bindings that follow.
            if (ScriptTables::IsKindOf(sample->scriptClass, c_PageItem)) {
                on = "copy";
                Play(sample->name, R"("op":"call","id":"dupe","as":"copy")");
            } else if (sample->scriptClass == c_ObjectStyle) {
                on = "copy";
                // The code of the method is part of the name, so the copies made for different
                // methods are named apart. The temporary string lives until Create returns, which
                // is long enough for the pointer taken from it.
                Create("doc", "ObSt", "copy", (R"({"pnam":"Copy )" + code + R"("})").c_str());
            } else if (sample->scriptClass == c_ObjectStyleGroup) {
                on = "copy";
                runner.Play(R"({"version":"7.0","on":"$doc","op":"call","id":"crel","class":"Obsg","as":"copy"})");
            }
            request = R"("op":"call","id":")" + code + "\"";
        }
        const nlohmann::json answer = Play(on, request);
        // Success is not required. Most requests carry no parameters, so an error that names an ID
        // also shows that the request arrived, for instance one about a missing parameter. An
        // unsupported error counts only for the IDs listed as such, and an error without an ID
        // never counts.
        const bool isServed =
            answer["ok"] == true || (answer.contains("id") && (answer["error"] != kScriptUnsupportedError ||
                                                               std::ranges::count(kUnsupported, binding.id) > 0));
        EXPECT_TRUE(isServed) << type << ' ' << request << ' ' << answer;
        // Recorded by provider and ID without the class, which is what lets a binding of a class
        // without a sample be matched later.
        if (isServed) served.insert({binding.kind, binding.provider, binding.id});
    }
    // Has to wait until the loop above is done, because the binding that vouches for this one may
    // come later in the tables.
    for (const ScriptBinding* binding : unsampled) {
        EXPECT_TRUE(served.contains({binding->kind, binding->provider, binding->id}))
            << "nothing reaches " << CodeOf(binding->scriptClass) << ' ' << CodeOf(binding->id);
    }
}

// Each test above runs once for each version, with a new fixture and document every time. The
// strings must keep the form that VersionOf can read.
INSTANTIATE_TEST_SUITE_P(Versions, RunnerReach, testing::Values("2.0", "3.0", "4.0", "5.0", "6.0", "7.0"));

}  // namespace
