/*
 * Writes a picture as SVG text, mark by mark in the order of the picture, so that later marks
 * cover earlier ones. Before each mark the open clip groups are brought in line with that mark's
 * clip; then the mark becomes a path or an embedded image. Path points are already in the
 * coordinates of the view, whereas a placed picture carries a transform of its own. The writer
 * keeps plain pointers to the picture's clips, so the picture must stay alive and unchanged during
 * the call.
 */
#include "runner/Svg.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <span>
#include <string>

#include "placing/PlacedPictures.h"
#include "runner/Base64.h"

namespace {

// SVG paints nothing for a stroke of width 0, so a mark without a width gets this one.
constexpr VoReal kHairlineWidth = 0.5;
constexpr int kSignificantDigits = 9;

class SvgWriter {
public:
    SvgWriter(std::ostream& out, const VoRect& view) : out_(out), view_(view) {}

    void Write(const Picture& picture) {
        // A stream's usual six digits would turn 12345.678 into 12345.7.
        out_.precision(kSignificantDigits);
        // The viewBox starts at the view's own corner, so the marks are written without being
        // shifted.
        out_ << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << view_.Width() << R"(" height=")"
             << view_.Height() << R"(" viewBox=")" << view_.left << ' ' << view_.top << ' ' << view_.Width() << ' '
             << view_.Height() << "\">\n";
        for (const Mark& mark : picture) {
            EnterClip(mark.clip.get());
            if (mark.kind == Mark::Kind::kFill) {
                WriteFill(mark);
            } else if (mark.kind == Mark::Kind::kStroke) {
                WriteStroke(mark);
            } else {
                WritePicture(mark);
            }
        }
        // Closes the groups that the last mark left open.
        EnterClip(nullptr);
        out_ << "</svg>\n";
    }

private:
    /// Each clip is a group inside that of the clip before it.
    void EnterClip(const ClipRegion* innermost) {
        // Collected from the innermost clip outwards and then reversed, to match the order of
        // clips_.
        std::vector<const ClipRegion*> wanted;
        for (const ClipRegion* clip = innermost; clip; clip = clip->outer.get()) wanted.push_back(clip);
        std::ranges::reverse(wanted);

        // The groups that both lists begin with stay open. With A and B open and A and C wanted,
        // one group is closed, B's, and C is opened inside A's. Clips are compared by address.
        const auto [firstToClose, firstToOpen] = std::ranges::mismatch(clips_, wanted);
        for (auto clip = firstToClose; clip != clips_.end(); ++clip) out_ << "</g>\n";
        for (auto clip = firstToOpen; clip != wanted.end(); ++clip) OpenClip(**clip);
        clips_ = std::move(wanted);
    }

    void OpenClip(const ClipRegion& clip) {
        // A clip that is opened again gets a new number, so no id occurs twice in the document.
        out_ << R"(<clipPath id="clip)" << ++clipCount_ << R"("><path )";
        if (clip.keepsInside) {
            out_ << "d=\"";
        } else {
            // To keep what lies outside the path, the view's rectangle is put before it, for
            // example M0 0H612V792H0Z. By the even-odd rule a point in the rectangle alone is
            // kept, and one that is also inside a simple path is dropped.
            out_ << R"(clip-rule="evenodd" d="M)" << view_.left << ' ' << view_.top << 'H' << view_.right << 'V'
                 << view_.bottom << 'H' << view_.left << 'Z';
        }
        WritePath(clip.path);
        out_ << "\"/></clipPath>\n<g clip-path=\"url(#clip" << clipCount_ << ")\">\n";
    }

    void WriteFill(const Mark& mark) {
        out_ << "<path d=\"";
        WritePath(mark.path);
        out_ << '"';
        WritePaint("fill", mark);
        out_ << "/>\n";
    }

    /// The pen is round in the coordinates of the mark's transform, so the path is taken back into those.
    void WriteStroke(const Mark& mark) {
        static constexpr const char* kCaps[] = {"butt", "round", "square"};
        static constexpr const char* kJoins[] = {"miter", "round", "bevel"};
        const bool isHairline = mark.lineWidth <= 0;
        // A matrix of determinant 0 has no inverse, and a hairline must keep its width whatever
        // the scale, so both are drawn with the identity.
        const VoMatrix pen = isHairline || mark.transform.Determinant() == 0 ? VoMatrix() : mark.transform;

        out_ << "<path d=\"";
        // The inverse here and the transform written below cancel out for the points but not for
        // the pen: under a scale of 2, x = 100 is written as 50, and a width of 3 appears as 6.
        WritePath(mark.path, pen.Inverse());
        out_ << R"(" fill="none")";
        WritePaint("stroke", mark);
        Attribute("stroke-width", isHairline ? kHairlineWidth : mark.lineWidth);
        if (mark.lineCap != LineCap::kButt) Attribute("stroke-linecap", NameOf(kCaps, mark.lineCap));
        if (mark.lineJoin != LineJoin::kMiter) Attribute("stroke-linejoin", NameOf(kJoins, mark.lineJoin));
        if (mark.miterLimit != PaintSettings().miterLimit) Attribute("stroke-miterlimit", mark.miterLimit);
        if (!mark.dash.empty()) {
            out_ << " stroke-dasharray=\"";
            // The loop variable must be a reference, since its address tells the first length,
            // which takes no space before it.
            for (const float& length : mark.dash) out_ << (&length == mark.dash.data() ? "" : " ") << length;
            out_ << '"';
            Attribute("stroke-dashoffset", mark.dashPhase);
        }
        WriteTransform(pen);
        out_ << "/>\n";
    }

    /// Embedded, so that the drawing stands alone.
    void WritePicture(const Mark& mark) {
        const PlacedPicture& picture = mark.picture;
        if (!picture.encoded) return;
        // Whatever is not a PNG is labelled as a JPEG.
        std::string data =
            PlacedPictures::IsPNG(*picture.encoded) ? "data:image/png;base64," : "data:image/jpeg;base64,";
        AppendBase64(*picture.encoded, data);
        out_ << "<image x=\"" << picture.bounds.left << "\" y=\"" << picture.bounds.top << "\" width=\""
             << picture.bounds.Width() << "\" height=\"" << picture.bounds.Height()
             << R"(" preserveAspectRatio="none")";
        WriteTransform(mark.transform);
        out_ << " href=\"" << data << "\"/>\n";
    }

    /// Nothing for the identity.
    void WriteTransform(const VoMatrix& matrix) {
        if (matrix == VoMatrix()) return;
        out_ << " transform=\"matrix(" << matrix.a << ' ' << matrix.b << ' ' << matrix.c << ' ' << matrix.d << ' '
             << matrix.e << ' ' << matrix.f << ")\"";
    }

    void WritePaint(const char* attribute, const Mark& mark) {
        // Rounded to the nearest level: 0.5 gives 127.5 and so 128.
        const auto level = [](VoReal component) { return std::lround(component * 255); };
        out_ << ' ' << attribute << "=\"rgb(" << level(mark.color.red) << ',' << level(mark.color.green) << ','
             << level(mark.color.blue) << ")\"";
    }

    void WritePath(const DevicePath& path, const VoMatrix& matrix = {}) {
        // In the order of `DevicePath::Verb`.
        static constexpr std::pair<char, int> kLetterAndPoints[] = {{'M', 1}, {'L', 1}, {'C', 3}, {'Z', 0}};
        // Runs through all the points while the verbs say how many to take, so the path must hold
        // one point for each move or line and three for each curve.
        auto next = path.points.begin();
        for (const DevicePath::Verb verb : path.verbs) {
            const auto [letter, points] = kLetterAndPoints[static_cast<int>(verb)];
            out_ << letter;
            for (int i = 0; i < points; ++i) {
                const VoPoint point = matrix.Transform(*next++);
                out_ << (i > 0 ? " " : "") << point.x << ' ' << point.y;
            }
        }
    }

    /// A damaged document may hold any number.
    static const char* NameOf(std::span<const char* const> names, auto value) {
        // A negative value becomes a huge index here, so it too falls back to the first name.
        const auto index = static_cast<std::size_t>(value);
        return names[index < names.size() ? index : 0];
    }

    void Attribute(const char* name, const auto& value) { out_ << ' ' << name << "=\"" << value << '"'; }

    std::ostream& out_;
    VoRect view_;
    std::vector<const ClipRegion*> clips_;  ///< Those whose groups are open, the outermost first.
    int clipCount_ = 0;
};

}  // namespace

void WriteSvg(std::ostream& out, const Picture& picture, const VoRect& view) { SvgWriter(out, view).Write(picture); }
