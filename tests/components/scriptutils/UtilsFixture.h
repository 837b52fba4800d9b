/*
 * Gives tests of the script utility the means to call it directly: requests built by hand, answers
 * taken out of them, and stories with anchored items. A test sets engine.context, builds a
 * request, passes it to utils and turns the error and request into one answer.
 */
#pragma once

#include "host/objectmodel/Utils.h"
#include "host/text/ITextLookupUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"
#include "scripting/PrivateScriptUtils.h"
#include "scripting/ScriptRequestData.h"
#include "support/GeometryMatchers.h"
#include "support/ScriptFixture.h"
#include "support/TextFixture.h"
#include "text/Stories.h"

inline constexpr VoRect kBox{0, 0, 100, 50};

// Republishes helpers of the text fixture, so that a fixture derived from the script fixture can
// call them.
struct TextTools : TextFixture {
    using TextFixture::AddText, TextFixture::StandOff, TextFixture::StoryOf;
};

/// Calls the utility as a provider would, on the terms of `engine.context`.
class UtilsFixture : public ScriptFixture {
protected:
    using ScriptFixture::ScriptFixture;

    InterfacePtr<ScriptRequestData> Request(RequestKind kind, ScriptID type = {}, const Parameters& values = {}) const {
        // The context is taken when the request is built, so a test changes version or flags
        // beforehand. The type serves as both desired type and object class.
        auto request = ScriptRequestData::Create(
            {.kind = kind, .context = engine.context, .desiredType = type, .objectClass = type});
        for (const auto& [id, value] : values) request->InsertRequestData(id, value);
        return request;
    }

    static ScriptAnswer AnswerOf(ErrorCode error, const IScriptRequestData& request) {
        const auto results = request.GetResults();
        // The first result alone is kept, and a request without results gives empty data.
        return {error, request.GetFault().id, results.empty() ? ScriptData() : results.front().value};
    }

    /// Gives the frame a story, and answers that.
    static UIDRef AddStory(const UIDRef& frame) { return TextTools::StoryOf(TextTools::AddText(frame)); }

    static UIDRef Anchor(const UIDRef& item, const UIDRef& story) {
        InOneStep([&] { Stories::Anchor(item, story); });
        return item;
    }

    static InterfacePtr<IScript> Text(const UIDRef& story, TextSpan span, ScriptID type = c_CodeCha) {
        return Utils<ITextLookupUtils>()->QueryTextObject(Query<ITextModel>(story), span, type);
    }

    const Utils<IPageItemScriptUtils> utils;
};
