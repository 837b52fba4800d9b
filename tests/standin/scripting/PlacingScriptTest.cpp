/*
 * Plays JSON request lines to a runner that places generated PNG and JPEG files into frames, and
 * checks the picture's bounds, the facts it tells, the drawn SVG and the refusals. Pictures are
 * encoded in memory, patched with a resolution where a test needs one, written to a temporary
 * folder and placed by path. The runner keeps its state between lines: a name given in "as" is
 * used later with a $ before it, so the order of the lines in a test matters. The fixture opens a
 * document and binds $frame before a test body runs; placing then binds $image.
 */
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runner/Base64.h"
#include "runner/Runner.h"
#include "support/SessionFixture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;
using Json = nlohmann::json;
using Bytes = std::vector<uint8_t>;

/// A picture of `size` in one colour with a dark square in it, in the format of `extension`.
Bytes Encoded(const char* extension, cv::Size size = {40, 20}) {
    // OpenCV orders the channels blue, green, red, so this is red 40, green 120 and blue 200.
    cv::Mat pixels(size, CV_8UC3, cv::Scalar(200, 120, 40));
    // For the default 40 by 20 pixels this is a square of 10 at (20, 5), which leaves the left
    // half plain.
    cv::rectangle(pixels, cv::Rect(size.width / 2, size.height / 4, size.height / 2, size.height / 2),
                  cv::Scalar(20, 20, 90), cv::FILLED);
    Bytes bytes;
    cv::imencode(extension, pixels, bytes);
    return bytes;
}

// PNG stores its numbers with the most significant byte first: 5906, which is 0x1712, becomes 00
// 00 17 12.
void AppendBigEndian(uint32_t value, Bytes& bytes) {
    // The shift must be signed, or the test for reaching below zero would never end the loop.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(value >> shift & 0xFF);
}

// The checksum that PNG puts at the end of a chunk, worked out bit by bit from the low end. It
// starts with all bits set and ends with the complement.
uint32_t Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

/// The PNG with a chunk after its header that notes `perMetre` pixels to the metre both ways.
Bytes WithPhysicalSize(Bytes png, uint32_t perMetre) {
    Bytes chunk;
    // The length counts the data alone: two numbers of 4 bytes and the unit byte make 9.
    AppendBigEndian(9, chunk);
    chunk.insert(chunk.end(), {'p', 'H', 'Y', 's'});
    AppendBigEndian(perMetre, chunk);
    AppendBigEndian(perMetre, chunk);
    // Unit 1 says that the two numbers are per metre; 0 would make them a mere aspect ratio.
    chunk.push_back(1);
    // The checksum covers the type and the data but not the length, hence the 4 bytes skipped.
    AppendBigEndian(Crc32(std::span(chunk).subspan(4)), chunk);
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum 4.
    // The new chunk has to come before the pixel data, and here it does.
    constexpr std::size_t kAfterHeader = 8 + 25;
    png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
    return png;
}

/// The JPEG with its JFIF segment noting `dotsPerInch` both ways.
Bytes WithDensity(Bytes jpeg, uint16_t dotsPerInch) {
    // The fixed offsets below hold only if the JFIF segment comes first: 2 bytes of start marker,
    // 2 of segment marker and 2 of length put its name at byte 6. An ASSERT would not compile in a
    // function that returns a value.
    EXPECT_EQ(std::string(jpeg.begin() + 6, jpeg.begin() + 10), "JFIF");
    // After the name with its zero byte and 2 bytes of version comes the unit; 1 means dots per
    // inch. The two densities follow, high byte first, so 144 is written as 00 90.
    jpeg[13] = 1;
    for (const std::size_t at : {14, 16}) {
        jpeg[at] = dotsPerInch >> 8;
        jpeg[at + 1] = dotsPerInch & 0xFF;
    }
    return jpeg;
}

std::string Base64(const Bytes& bytes) {
    std::string text;
    AppendBase64(bytes, text);
    return text;
}

/// A document with a frame of 200 by 100 points.
class Placing : public SessionFixture {
protected:
    Placing() {
        Play(R"({"op":"new"})");
        Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"frame"})");
        // The order is top, left, bottom, right.
        Play(R"({"op":"set","on":"$frame","id":"GeometricBounds","value":[100,100,200,300]})");
    }

    // The runner answers nothing to a blank line or a comment, and value() would then throw.
    Json Play(const std::string& line) { return Json::parse(runner.Play(line).value().json); }

    std::string Write(const char* name, const Bytes& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anyone reads it by the returned path.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    }

    Json Place(const std::string& file, const std::string& on = "$frame") {
        // Building the line with dump() escapes whatever the path contains.
        return Play(Json{{"op", "place"}, {"on", on}, {"file", file}, {"as", "image"}}.dump());
    }

    std::string Drawn() {
        const std::string file = (folder / "drawn.svg").string();
        EXPECT_EQ(Play(Json{{"op", "draw"}, {"file", file}}.dump())["ok"], true);
        return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    }

    std::vector<double> Bounds(const char* item) {
        // A refused request carries no value, so the conversion to a vector throws instead of
        // yielding an empty one.
        return Play(R"({"op":"get","on":")" + std::string(item) + R"(","id":"GeometricBounds"})")["value"];
    }

    Runner runner;
    TemporaryFolder folder;
};

// Without a noted resolution a pixel counts as a point, so 40 by 20 pixels reach from 100 to 140
// and from 100 to 120; at 144 to the inch they take half that. The translation of the last drawing
// is the frame's corner less half a page of 612 by 792: 100 - 306 = -206 and 100 - 396 = -296.
TEST_F(Placing, APictureTakesItsSizeFromItsResolutionAndShowsItsPixels) {
    const Bytes png = Encoded(".png");
    const Bytes fine = WithPhysicalSize(png, 5906);  // 150.01 to the inch.
    const Bytes jpeg = WithDensity(Encoded(".jpg"), 144);
    for (const auto& [name, bytes, bounds, type] :
         {std::tuple{"plain.png", png, std::vector{100.0, 100.0, 120.0, 140.0}, "png"},
          {"fine.png", fine, {100, 100, 100 + 20 * 72 / 150.0124, 100 + 40 * 72 / 150.0124}, "png"},
          {"dense.jpg", jpeg, {100, 100, 110, 120}, "jpeg"}}) {
        SCOPED_TRACE(name);
        const Json answer = Place(Write(name, bytes));
        ASSERT_EQ(answer["ok"], true) << answer;
        EXPECT_THAT(Bounds("$image"), Pointwise(DoubleNear(1e-4), bounds));
        // The drawing holds the file's own bytes, not pixels encoded anew; the closing quote shows
        // that nothing follows them.
        EXPECT_THAT(Drawn(), HasSubstr("data:image/" + std::string(type) + ";base64," + Base64(bytes) + "\""));
    }
    // Stretched over its path bounds, which lie at the frame's left-top corner on a page centred on the pasteboard.
    EXPECT_THAT(Drawn(), HasSubstr(R"x(<image x="0" y="0" width="20" height="10" preserveAspectRatio="none" )x"
                                   R"x(transform="matrix(1 0 0 1 -206 -296)" href=")x"));
    // Each place replaced what the frame held, in one step.
    EXPECT_EQ(Play(R"({"op":"all","on":"$frame","class":"PageItem"})")["value"],
              Json::array({Play(R"({"op":"call","on":"$app","id":"echo","with":{"With":"$image"}})")["value"]}));
    // One undo brings back the second picture, not an empty frame, so removing the old picture and
    // adding the new one were a single step.
    EXPECT_EQ(Play(R"({"op":"undo"})")["value"], "Place");
    const std::string drawn = Drawn();
    EXPECT_THAT(drawn, HasSubstr(Base64(fine)));
    EXPECT_THAT(drawn, Not(HasSubstr(Base64(jpeg))));
}

TEST_F(Placing, ThePixelsAreStoredWithTheDocumentAndContentAwareFittingReadsThem) {
    const cv::Size size{300, 200};
    ASSERT_EQ(Place(Write("picture.png", Encoded(".png", size)))["ok"], true);
    const std::filesystem::path saved = folder / "saved", copy = folder / "copy";
    EXPECT_EQ(Play(Json{{"op", "save"}, {"file", saved.string()}}.dump())["ok"], true);
    // Opening the saved path would answer the document that is still open. A copy under another
    // path has to be read from disk.
    std::filesystem::copy_file(saved, copy);
    EXPECT_EQ(Play(Json{{"op", "open"}, {"file", copy.string()}}.dump())["ok"], true);
    // $frame and $image still mean objects of the first document, so the items of the opened one
    // are listed anew.
    Play(R"({"op":"all","on":"$page","class":"PageItem","as":"items"})");
    Play(R"({"op":"all","on":"$items[0]","class":"PageItem","as":"content"})");

    // A crop of the frame's shape, made to fill it: a picture without pixels would stay as it was placed.
    EXPECT_THAT(Bounds("$content[0]"), ElementsAre(100, 100, 300, 400));
    EXPECT_EQ(Play(R"({"op":"call","on":"$items[0]","id":"Fit","with":{"Given":"#ContentAwareFit"}})")["ok"], true);
    const auto fitted = Bounds("$content[0]");
    // The frame is 200 by 100 and the picture 300 by 200, so it must have shrunk, and the four
    // checks below say that it still covers the frame, give or take rounding.
    EXPECT_LT(fitted[3] - fitted[1], size.width);
    EXPECT_LE(fitted[0], 100 + 1e-6);
    EXPECT_LE(fitted[1], 100 + 1e-6);
    EXPECT_GE(fitted[2], 200 - 1e-6);
    EXPECT_GE(fitted[3], 300 - 1e-6);
    EXPECT_THAT(Drawn(), HasSubstr("data:image/png;base64,"));
}

TEST_F(Placing, APictureTellsTheFactsOfItsFile) {
    const auto facts = [&](const char* item) {
        Json answers;
        for (const char* fact : {"ImageTypeName", "ImageColorSpace", "ActualPpi", "EffectivePpi"}) {
            const Json answer = Play(Json{{"op", "get"}, {"on", item}, {"id", fact}}.dump());
            // A refusal puts its message where the value would be, so one list can be compared in
            // either case.
            answers.push_back(answer.contains("value") ? answer["value"] : answer["message"]);
        }
        return answers;
    };
    // This constructor takes rows before columns: the picture is 30 wide and 10 high.
    cv::Mat grey(10, 30, CV_8UC1, cv::Scalar(90));
    Bytes greyJPEG;
    cv::imencode(".jpg", grey, greyJPEG);
    ASSERT_EQ(Place(Write("grey.jpg", WithDensity(greyJPEG, 144)))["ok"], true);
    EXPECT_EQ(facts("$image"), Json::parse(R"(["JPEG","Gray",[144,144],[144,144]])"));

    ASSERT_EQ(Place(Write("fine.png", WithPhysicalSize(Encoded(".png"), 5906)))["ok"], true);
    EXPECT_EQ(facts("$image"), Json::parse(R"(["PNG","RGB",[150.01,150.01],[150.01,150.01]])"));
    // Filling the frame stretches 40 pixels over 200 points.
    Play(R"({"op":"call","on":"$frame","id":"Fit","with":{"Given":"#FillProportionally"}})");
    // Element 3 is EffectivePpi: 40 pixels * 72 / 200 points = 14.4 to the inch.
    EXPECT_EQ(facts("$image")[3], Json::parse("[14.4,14.4]"));

    EXPECT_THAT(facts("$frame"), Each(HasSubstr("ask the picture in it")));
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"empty"})");
    EXPECT_THAT(facts("$empty")[2], HasSubstr("only a picture placed from a PNG or JPEG file"));
}

TEST_F(Placing, APicturesExportOptionsAreThoseOfItsFrame) {
    ASSERT_EQ(Place(Write("picture.png", Encoded(".png")))["ok"], true);
    // Getting the options object of a picture binds a name; the refusal comes when that object is
    // used.
    Play(R"({"op":"get","on":"$image","id":"ObjectExportOptions","as":"inner"})");
    for (const char* line : {
             R"({"op":"get","on":"$inner","id":"AltTextSourceType"})",
             R"({"op":"set","on":"$inner","id":"AltTextSourceType","value":"#SourceCustom"})",
             R"({"op":"call","on":"$inner","id":"GetAltText"})",
         }) {
        EXPECT_THAT(Play(line)["message"], HasSubstr("a graphic inside a frame takes no export options of its own; its "
                                                     "frame does: get the frame's ObjectExportOptions"))
            << line;
    }
    // A picture without metadata has no description to give, and its frame's alternative text is empty.
    Play(R"({"op":"get","on":"$frame","id":"ObjectExportOptions","as":"outer"})");
    EXPECT_EQ(Play(R"({"op":"set","on":"$outer","id":"AltTextSourceType","value":"#SourceXMPDescription"})")["ok"],
              true);
    EXPECT_EQ(Play(R"({"op":"call","on":"$outer","id":"GetAltText"})")["value"], "");
}

TEST_F(Placing, OnlyAPictureGoesOnlyIntoAFrameThatTakesOne) {
    const std::string png = Write("picture.png", Encoded(".png"));
    Bytes truncated = Encoded(".png");
    // Half the file still begins with the PNG signature, so its refusal cannot rest on the
    // signature alone.
    truncated.resize(truncated.size() / 2);
    Play(R"({"op":"call","on":"$page","id":"Create","class":"TextFrame","as":"text"})");
    Play(R"({"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"holder"})");
    Play(R"({"op":"call","on":"$holder","id":"Create","class":"Oval"})");
    for (const auto& [file, on, fault] :
         {std::tuple{Write("note.png", {'h', 'i'}), "$frame", "note.png is no PNG or JPEG"},
          {Write("half.png", truncated), "$frame", "half.png is no PNG or JPEG"},
          {(folder / "none.png").string(), "$frame", "cannot read"},
          {png, "$page", "must be a frame"},
          {png, "$text", "text frame"},
          {png, "$holder", "holds items"}}) {
        const Json answer = Place(file, on);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_THAT(answer["message"], HasSubstr(fault)) << file;
    }
    // The refusals left nothing behind: the frame is empty, the holder has just its oval, and no
    // image is drawn.
    EXPECT_EQ(Play(R"({"op":"all","on":"$frame","class":"PageItem"})")["value"], Json::array());
    EXPECT_EQ(Play(R"({"op":"all","on":"$holder","class":"PageItem"})")["value"].size(), 1u);
    EXPECT_THAT(Drawn(), Not(HasSubstr("<image")));
}

}  // namespace
