#pragma once

#include <span>
#include <vector>

#include "host/commands/CommandData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/text/IParaStyleRunData.h"
#include "objectmodel/BossTable.h"

class IVoStream;

inline constexpr char32_t kParagraphBreak = U'\r';

inline constexpr VoIID IID_IPARAGRAPHBREAKSDATA{HashName("IParagraphBreaksData")};
/// On the insert command: the offsets of the paragraph breaks in the text that it inserts.
using IParagraphBreaksData = IValueData<std::vector<TextIndex>, IID_IPARAGRAPHBREAKSDATA>;

/// Applies a paragraph style to its stories: `IRangeData`, `IUIDData` the style, `IBoolData` the chain of next styles.
inline constexpr ClassID kApplyParaStyleCmdBoss = "ApplyParaStyleCmd"_class;

/// The paragraphs of a story, each from its first character on. Paragraphs that start beyond the end of a shortened
/// story are not read.
class ParagraphRuns final : public CVoUnknown<IParaStyleRunData> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetRunStyle(TextIndex index, int32_t* runLength = nullptr) const override;

    /// The paragraphs after `index` move along with the text that goes in before the character at `index`.
    void Inserted(TextIndex index, TextIndex count);
    /// The characters at these indexes, in ascending order, have gone.
    void Removed(std::span<const TextIndex> indexes);
    /// A paragraph break at `index` ends its paragraph; the next one has the same style.
    void Break(TextIndex index);

    /// Gives the paragraphs that `range` touches `style`, or with `applyNextStyles` the chain of next styles that
    /// begins with it.
    void ApplyStyle(TextSpan range, UID style, bool applyNextStyles);
    /// Every paragraph of `style` takes `replacement`.
    void ReplaceStyle(UID style, UID replacement);

    void ReadWrite(IVoStream& stream);

private:
    struct Paragraph {
        TextIndex start = 0;
        UID style;
    };

    TextIndex Length() const;
    /// The paragraph that holds `index`, which lies in the story.
    std::size_t ParagraphAt(TextIndex index) const;

    std::vector<Paragraph> paragraphs_{Paragraph{}};
};
