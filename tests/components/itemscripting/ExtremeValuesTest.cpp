#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "ItemScriptFixture.h"
#include "document/Consistency.h"
#include "drawing/RecordingPort.h"
#include "pageitems/ImplementationIDs.h"
#include "scripting/ScriptCode.h"
#include "scripting/ScriptTable.h"

namespace {

using Kind = ScriptBinding::Kind;

/// Numbers far from those of a page: whatever a script computes from them must stay finite or be refused. The last two
/// the engine refuses by itself.
constexpr VoReal kExtremes[] = {
    1e308, -1e308, 1e-320, 0.0, 4e9, std::numeric_limits<VoReal>::infinity(), std::numeric_limits<VoReal>::quiet_NaN()};

#define SCRIPT_ID(name, code, ...) {#name, name},
constexpr std::pair<std::string_view, ScriptID> kAllIDs[] = {
#include "host/scripting/HostScriptIDs.inc"
#include "pageitems/scripting/ScriptIDs.inc"
};
#undef SCRIPT_ID

/// Every enumeration that a script may name.
const std::vector<ScriptValue> kEnumerations = [] {
    std::vector<ScriptValue> found;
    for (const auto& [name, id] : kAllIDs) {
        if (name.starts_with("en_")) found.emplace_back(id);
    }
    return found;
}();

/// The shapes in which a parameter may take numbers: one, a point, bounds, a matrix, a path.
std::vector<ScriptValue> FormsOf(VoReal x) {
    const ScriptValue point{x, x};
    return {x, point, {x, x, x, x}, {x, x, x, x, x, x}, {point, point, point}, {{point, point, point}, {point}}};
}

bool IsFinite(const ScriptData& value, const RequestContext& context) {
    if (const ScriptListData* elements = value.GetList()) {
        return std::ranges::all_of(*elements, [&](const ScriptData& element) { return IsFinite(element, context); });
    }
    const auto type = value.GetType();
    if (type != ScriptData::s_real && type != ScriptData::s_unit) return true;
    const auto number = value.GetUnit(UnitType::kPoints, context);
    return number && std::isfinite(*number);
}

/// An object of each kind that scripts edit, with the properties and methods that its class wins at the newest version.
class ExtremeValues : public ItemScriptFixture {
protected:
    struct Sample {
        std::string name;
        ScriptValue object;
        ScriptID scriptClass;
    };

    ExtremeValues() {
        engine.context.version = kCurrentScriptVersion;
        const UIDRef frame = Frame({0, 0, 50, 50});
        const ScriptValue flex = Create(Page(), c_FlexObject);
        for (int i = 0; i < 2; ++i) {
            EXPECT_THAT(Call(flex, m_AddToFlexAtEnd, {{p_ItemToAdd, Rectangle({0, 0, 10, 10})}}), Succeeds());
        }
        samples = {
            {"rectangle", Rectangle({0, 0, 100, 50}), c_Rectangle},
            {"oval", Oval({0, 0, 40, 40}), c_Oval},
            {"line", Line({0, 0}, {100, 0}), c_GraphicLine},
            {"polygon", Create(Page(), c_Polygon), c_Polygon},
            {"text frame", Create(Page(), c_TextFrame), c_TextFrame},
            {"frame", frame, c_Rectangle},
            {"graphic", Create(frame, c_SVG), c_SVG},
            {"group", Create(Page(), c_Group, {{p_GroupItems, {Rectangle({0, 0, 5, 5}), Oval({5, 5, 9, 9})}}}),
             c_Group},
            {"flex", flex, c_FlexObject},
            {"matrix", Create(Application(), c_TransformationMatrix), c_TransformationMatrix},
            {"page", Page(), c_Page},
        };
        for (const auto& [on, property, scriptClass] :
             {std::tuple{document, p_PageItemDefaults, c_PageItemDefaults},
              {frame, p_FrameFittingOptions, c_FrameFittingOptions},
              {frame, p_TransformAttributeOptions, c_TransformAttributeOptions},
              {Application().Item(), p_AlignDistributePreferences, c_AlignDistributePreferences}}) {
            samples.push_back(
                {CodeOf(scriptClass), Get(on.uid ? ScriptValue(on) : Application(), property), scriptClass});
        }
    }

    /// Interchange files alone are meant to use some properties.
    void SpeakFor(const ScriptBinding& binding) {
        engine.context.isFVX = binding.provider == kPageItemFVXPropsScriptProviderImpl;
    }

    /// The bindings that win for a class at this version.
    std::vector<const ScriptBinding*> Winning(Kind kind, ScriptID scriptClass) const {
        std::vector<const ScriptBinding*> found;
        for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
            if (ScriptTables::Find(kind, scriptClass, binding.id, engine.context.version) == &binding) {
                found.push_back(&binding);
            }
        }
        return found;
    }

    /// After a request that succeeded: every number that the object, or any page item, answers is finite. If not, the
    /// request is undone, so that each fault is found by itself.
    void ExpectFinite(const Sample& sample, const std::string& request) {
        ++succeeded;
        std::vector<std::string> faults = FindStructureFaults(*database);
        const auto check = [&](const ScriptValue& object, ScriptID property, const std::string& what) {
            const ScriptAnswer answer = Get(object, property);
            if (!answer.error && !IsFinite(answer.value, engine.context))
                faults.push_back(what + ' ' + CodeOf(property));
        };
        for (const ScriptBinding* binding : Winning(Kind::kProperty, sample.scriptClass)) {
            SpeakFor(*binding);
            check(sample.object, binding->id, sample.name);
        }
        engine.context.isFVX = false;
        for (const UIDRef& item : ScriptValue(All(document, c_PageItem)).Items()) {
            for (const ScriptID bounds : {p_GeometricBounds, p_VisibleBounds}) {
                check(item, bounds, "item " + std::to_string(item.uid.Get()));
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << "after " << request;
        if (!faults.empty()) Undo();
    }

    std::string Describe(const Sample& sample, ScriptID id, const ScriptValue& value) const {
        std::ostringstream out;
        out << sample.name << ' ' << CodeOf(id) << ' ';
        PrintTo(ScriptAnswer{.value = value}, &out);
        return out.str();
    }

    /// Each property that may be put gets every extreme in every form.
    void PutEverywhere(const Sample& sample) {
        for (const ScriptBinding* binding : Winning(Kind::kProperty, sample.scriptClass)) {
            if (binding->readOnly) continue;
            for (const VoReal extreme : kExtremes) {
                for (const ScriptValue& value : FormsOf(extreme)) {
                    SpeakFor(*binding);
                    if (!Set(sample.object, binding->id, value).error) {
                        ExpectFinite(sample, Describe(sample, binding->id, value));
                    }
                }
            }
        }
    }

    /// Works on a copy of a page item, which the work may delete, and which is deleted afterwards; or on the object
    /// itself.
    void OnTarget(const Sample& sample, const std::function<void(const ScriptValue&)>& work) {
        if (!ScriptTables::IsKindOf(sample.scriptClass, c_PageItem)) return work(sample.object);
        const ScriptValue copy = Call(sample.object, m_Duplicate);
        work(copy);
        for (const UIDRef& item : copy.Items()) {
            if (item.Exists()) Call(item, m_Delete);
        }
    }

    /// Parameters with which a method runs, found by giving each one that it blames the next candidate: numbers in
    /// each form, an object, then every enumeration. An optional one shows itself by blaming a string that it cannot
    /// take; each that some method has asked for is tried so. Numbers are ordinary here.
    Parameters Discover(const Sample& sample, ScriptID method) {
        std::vector<ScriptValue> candidates = FormsOf(1.0);
        candidates.push_back(Rectangle({0, 0, 10, 10}));
        candidates.insert(candidates.end(), std::begin(kEnumerations), std::end(kEnumerations));

        std::map<ScriptID, std::size_t> chosen;
        const auto given = [&] {
            Parameters parameters;
            for (const auto& [id, candidate] : chosen) parameters.emplace_back(id, candidates[candidate]);
            return parameters;
        };
        const auto settle = [&](const ScriptValue& target) {
            for (int tries = 0; tries < 500; ++tries) {
                const ScriptAnswer answer = Call(target, method, given());
                if (!answer.error || !answer.id || answer.id == method) return;
                const auto [at, isNew] = chosen.try_emplace(answer.id, 0);
                if (!isNew && ++at->second == candidates.size()) return void(chosen.erase(at));
            }
        };
        OnTarget(sample, settle);
        OnTarget(sample, [&](const ScriptValue& target) {
            for (const ScriptID optional : asked) {
                if (chosen.contains(optional)) continue;
                Parameters probe = given();
                probe.emplace_back(optional, "?");
                const ScriptAnswer answer = Call(target, method, probe);
                if (answer.error && answer.id == optional) {
                    chosen[optional] = 0;
                    OnTarget(sample, settle);
                }
            }
        });
        for (const auto& [id, candidate] : chosen) asked.insert(id);
        return given();
    }

    /// Each method gets every extreme, in the form that it took, in each parameter that took a number.
    void CallEverywhere(const Sample& sample) {
        for (const ScriptBinding* binding : Winning(Kind::kMethod, sample.scriptClass)) {
            if (binding->id == m_Create) continue;
            const Parameters found = Discover(sample, binding->id);
            for (std::size_t index = 0; index < found.size(); ++index) {
                const std::vector<ScriptValue> ordinary = FormsOf(1.0);
                const auto formIndex = std::ranges::find(ordinary, found[index].second) - ordinary.begin();
                if (formIndex == std::ssize(ordinary)) continue;
                for (const VoReal extreme : kExtremes) {
                    Parameters parameters = found;
                    parameters[index].second = FormsOf(extreme)[formIndex];
                    OnTarget(sample, [&](const ScriptValue& target) {
                        if (!Call(target, binding->id, parameters).error) {
                            ExpectFinite(sample, Describe(sample, binding->id, parameters[index].second));
                        }
                    });
                }
            }
        }
    }

    /// What a user does next with whatever the extremes left.
    void WorkOnAll() {
        for (const UIDRef& item : ScriptValue(All(document, c_PageItem)).Items()) {
            Call(item, m_Move, {{p_By, {10.0, 10.0}}});
            Call(item, m_Rotate, {{p_By, 30.0}});
            Call(item, m_Resize,
                 {{p_In, {en_GeometricBoundsKind, en_PasteboardCoordinates}},
                  {p_CodeZpnt, en_TopLeftAnchor},
                  {p_By, en_ResizeMethodM},
                  {p_CodeBoxD, {2.0, 2.0}}});
            Call(item, m_Fit, {{p_Given, en_FillProportionally}});
        }
        EXPECT_THAT(FindInconsistencies(*database), testing::IsEmpty());
        const auto port = RecordingPort::Create();
        port->Draw(spread, DrawFlags::kNone);
        SaveAndOpen();
    }

    std::vector<Sample> samples;
    int succeeded = 0;
    std::set<ScriptID> asked;  ///< The parameters that methods have blamed.
};

TEST_F(ExtremeValues, RawGeometryThatWouldLeaveAnItemUnboundedIsRefused) {
    const ScriptValue box = samples[0].object, graphic = samples[6].object;
    engine.context.isFVX = true;
    // Twice as large on the pasteboard as inside.
    for (const ScriptValue& item : {box, graphic}) {
        ASSERT_THAT(Set(item, p_ItemTransform, {2.0, 0.0, 0.0, 2.0, 0.0, 0.0}), Succeeds());
    }
    for (const auto& [on, property, value] :
         {std::tuple{box, p_ItemTransform, ScriptValue{1e308, 0.0, 0.0, 1e308, 0.0, 0.0}},
          {box, p_PathBoundingBox, {0.0, 0.0, 1e308, 10.0}},
          {box, p_ItemGeometry, {0, 0.0, 0.0, 10.0, 10.0, 1e308, 0.0, 0.0, 1e308, 0.0, 0.0}},
          {graphic, p_GraphicBounds, {0.0, 0.0, 1e308, 10.0}}}) {
        SCOPED_TRACE(CodeOf(property));
        ExpectRefused(kTooLargeError, {}, [&] { return Set(on, property, value); });
    }
    // Huge but bounded is stored as it came.
    EXPECT_THAT(Set(box, p_PathBoundingBox, {-1e300, 0.0, 1e300, 10.0}), Succeeds());
    EXPECT_THAT(Get(box, p_PathBoundingBox), Gives({-1e300, 0.0, 1e300, 10.0}));
    EXPECT_THAT(Set(graphic, p_GraphicBounds, {0.0, 0.0, 1e300, 10.0}), Succeeds());
}

TEST_F(ExtremeValues, HugeAndFlatItemsCanStillBeWorkedOn) {
    const ScriptValue box = samples[0].object, line = samples[2].object, frame = samples[5].object;
    EXPECT_THAT(Set(box, p_GeometricBounds, {0.0, 0.0, 1e300, 1e300}), Succeeds());
    EXPECT_THAT(Set(line, p_GeometricBounds, {0.0, 0.0, 0.0, 1e300}), Succeeds());
    EXPECT_THAT(Set(frame, p_GeometricBounds, {0.0, 0.0, 1e-7, 1e-7}), Succeeds());
    WorkOnAll();
    for (const UIDRef& item : ScriptValue(All(document, c_PageItem)).Items()) {
        EXPECT_TRUE(IsFinite(Get(item, p_VisibleBounds).value, engine.context)) << item.uid.Get();
    }
}

TEST_F(ExtremeValues, AFlexContainerOfHugeValuesIsLaidOut) {
    const ScriptValue flex = samples[8].object;
    const ScriptValue child = ScriptValue(All(flex, c_PageItem)).Items().front();
    for (const auto& [on, property, value] : {std::tuple{flex, p_FlexTopPadding, ScriptValue(4e9)},
                                              {flex, p_FlexColumnGap, 1e308},
                                              {child, p_GeometricBounds, ScriptValue{0.0, 0.0, 1e300, 1e300}}}) {
        EXPECT_THAT(Set(on, property, value), Succeeds()) << CodeOf(property);
    }
    for (const ScriptValue& item : {flex, child}) {
        EXPECT_TRUE(IsFinite(Get(item, p_VisibleBounds).value, engine.context));
    }
    WorkOnAll();
}

TEST_F(ExtremeValues, NoPropertyStoresANumberThatIsNotFinite) {
    for (const Sample& sample : samples) PutEverywhere(sample);
    EXPECT_GT(succeeded, 0);
    // Raw geometry in a list of the wrong length is reported, and refused or served; so are puts of what only reads.
    ExpectAssertion(".size() == ");
    ExpectAssertion("The story offset property is a read only property");
    ExpectAssertion("Why are you here???");
    WorkOnAll();
    // A content matrix of billions, factored and multiplied again, differs by more than the check allows.
    ExpectAssertion("contentToFrameMatrix == contentToCropMatrix*cropToParentMatrix");
}

TEST_F(ExtremeValues, NoMethodStoresANumberThatIsNotFinite) {
    for (const Sample& sample : samples) CallEverywhere(sample);
    EXPECT_GT(succeeded, 0);
    WorkOnAll();
}

}  // namespace
