/*
 * The command line of pagehost: Parse sorts the arguments into Options, and main picks the branch.
 * Help and the listings of IDs are answered without making a Module or a Session. A script or
 * --list loads the module first and opens a session on its plug-in; Play then runs the script
 * through a Runner. The exit status tells a script with failed requests from a run that could not
 * be done, and whatever is thrown on the way ends in main's handler.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "objectmodel/Module.h"
#include "objectmodel/Session.h"
#include "runner/Listing.h"
#include "runner/Methods.h"
#include "runner/Request.h"
#include "runner/Runner.h"
#include "runner/ScriptNames.h"

namespace {

// The script was played to its end, but at least one request in it failed.
constexpr int kRequestFailed = 1;
// Stands for bad usage, for a class that nothing serves, and for any standard exception that
// reaches main.
constexpr int kCannotRun = 2;

// Under the sanitizers the runner frees everything before it ends, so that a leak shows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreesAll = true;
#elif defined(__has_feature)
// Clang tells of the sanitizer through __has_feature, GCC through the macro tested above. The name
// has to be tested with defined first, because a preprocessor that lacks it could not read the
// call.
constexpr bool kFreesAll = __has_feature(address_sanitizer);
#else
constexpr bool kFreesAll = false;
#endif

// Goes to the standard error after arguments that Parse refuses, and to the standard output, ahead
// of kHelp, when help was asked for.
constexpr std::string_view kUsage =
    R"(usage: pagehost [--module FILE] SCRIPT | --ids [CLASS [--version V]] | --list | --help

  SCRIPT         play a file (- for standard input): a JSON request a line, and a JSON answer for each
  --ids          print the classes, methods, properties (parameters too) and enumerations, with both spellings
  --ids CLASS    print what objects of a class (its name or four characters) answer, its bases' included: its
                 properties, marking those that can only be read, and its methods with their parameters, each
                 required or not and with the kind of value; at the newest version, or at V ("4.0") with --version
  --list         print the implementations and boss factories that the module hands to the host
  --module FILE  load this module, not the libpageitems.so beside pagehost
)";

// Opens with a line break, which leaves a blank line after kUsage. No code ties this text to what
// it describes, so a change to an operation, to the fields of a style action or to the exit codes
// has to be made here too.
constexpr std::string_view kHelp = R"(
  {"op":"new"}
  {"op":"call","on":"$page","id":"Create","class":"Rectangle","as":"box"}
  {"op":"set","on":"$box","id":"GeometricBounds","value":[36,36,136,236]}
  {"op":"call","on":"$box","id":"Move","with":{"By":[10,20]}}

  new     [pages] [size]        a document; binds $doc $spread $layer $page $page2... $None $Black $Solid $Dashed
  get     on id                 reads a property
  set     on id value           writes a property; or several, given as "values":{id:value}
  call    on id [class] [with]  runs a method on an object or a list, "with":{parameter:value}
  all     on class              the objects of a class under a parent: a page's items from back to front, any
                                other parent's from front to back (a flex container's children so in the reverse
                                of their order in its layout)
  swatch  rgb                   a new colour from three numbers, 0 to 255; "get" of a swatch's "Name" and
                                "ColorValue" answers its name, which is its components ("R=0 G=0 B=0" for
                                $Black; "None"), and [red,green,blue], 0 to 255 ([] for $None)
  styles  do [names] [using] [keep] [file] [clash]
                                what the styles panel does to $doc's object styles, each named by its full path (a
                                style in a group by the groups' names and its own, joined by U+E00B, which JSON
                                writes "\uE00B": "Town\uE00BHouse") or given as the style: "sort"; "delete" the
                                names, their items taking "using" (and keeping their looks with "keep":true);
                                "replace" the names' definitions with that of "using"; "unlink" the names' items;
                                "export" the names (or all) to a file; "import" a style file, a style whose name is
                                taken always coming in as a copy under a new name (the built-in styles too, when
                                all were exported); "load" from a saved document, "clash" (taken by "load" only) 0
                                overwriting styles of the same name, 1 keeping them, 2 copying them under new
                                names. A name of no style, or a field that the action does not take, fails, and
                                nothing changes
  undo, redo                    the session's last step, in whichever document; answers its name in words
  save    [on] file             the document "on", or else the newest ($doc)
  open    file                  binds the same names as new; a file that is open already answers its document
  draw    [on] file [edges]     the first spread of "on" (else of $doc) as SVG, as it would print; "edges":true
                                adds the edges of frames and pages, as a layout view shows them
  place   on file               a PNG or JPEG into the frame "on", empty or holding a graphic that it replaces:
                                answers the image, sized in points by the file's resolution (72 pixels an inch if
                                none), its left-top corner on that of the frame's outer edge, stroke included; the
                                image's ImageTypeName, ImageColorSpace, ActualPpi and EffectivePpi tell of the file

Any request may have "as" (binds its answer to $name), "version" ("4.0"; default the newest) and "fvx" (true: it
comes from the older XML interchange, whose export the host calls Save Backwards). The properties kept for that
interchange (such as StoryOffset, where an anchored item stands in its story) answer without "fvx" too, with an
assert: ItemTransform is the matrix from the item's inner coordinates to its parent's, and PathGeometry,
ContentGeometry and PathBoundingBox ([left,top,right,bottom]) are in the inner coordinates, not the page's. "pages"
is 1 and "size" [612,792] unless given; the pages lie side by side in one spread, so that page 2 begins at x = 612
for that size. An ID is its name (GeometricBounds) or its four characters (gbnd); names are tried first. Values are
numbers (one without fraction or exponent is an integer), booleans, strings, lists, "#ANct" or "#CenterAnchor" (an
enumeration), "$name" or "@12" (an object; $app is always bound), "$name[0]" (an element of a bound list, such as the
answer of "all"; "$name[-1]" is the last), null (no object) and {"text":"#1"} (a string, as it stands). Answers write
an enumeration as "#ANct", an object as "@12" (the same number for the same object) and a stream as
{"stream":"<base64>"}. Lengths are points; bounds are [top,left,bottom,right] and points [x,y], measured from the
top-left corner of the first page, with y growing downwards. A mirror is read as a vertical one turned by 180
degrees: a horizontal flip reads RotationAngle 180, and FlipState tells the flip.
Each entry of "with" must be a parameter of the method (pagehost --ids CLASS lists them); any other is refused by
name, and nothing is done. A parameter that a method looks at only in some cases is still accepted. For a "Create",
an entry that is no parameter but a property of the class made is set on the new object after it is made, in the
order given and in the same undo step; the answer is the new object. Blank lines and lines that start with # are
skipped.
Rotate, Shear and Resize set the item's angle or scale to "By"; with "CodeRrot", "CodeRshr" or "CodeRscl" true they
add to what it has. Without "TransformOrigin" they, and Flip, keep the top-left corner of the item's bounds in place;
"#CenterAnchor" or a point [x,y] chooses another, and an anchor is recorded as the point that it names, which
TransformAgain keeps for other items too. TransformAgain repeats the requests as they were recorded: a Rotate to an
angle that the item has already changes nothing. TransformAgainIndividually and TransformSequenceAgainIndividually
repeat them on each item alone, one after another, about the same recorded point, not each item's own centre: after
a Rotate about "#CenterAnchor" they turn every item about the centre of the item that the Rotate turned, as
TransformAgain does. ApplyObjectStyle keeps each attribute in which the item differs from its present style (a new
frame's stroke None differs from the black of "[Normal Graphics Frame]"), unless "ClearingOverrides" is true or $app's
CodeCowa is. A style follows the edits of its BasedOn style wherever it has not
changed them itself; "replace" gives styles a new definition and leaves their items as they are. ResolveBoundsPoints
answers the points that "Corner" names, and nothing without it: for one item the corners of its own box, which turns
with it (after a Rotate by 90, "#TopLeftAnchor" is the corner that was top-left, not that of GeometricBounds), and
for several the corners of the box around them all in the coordinates of "In". Inner coordinates are the item's own,
with their own origin, and parent coordinates its parent's (a spread's, whose origin is the spread's centre), so
neither is measured from the top-left corner of a page as "#PageCoordinates" are.
A failure answers {"ok":false,"error":30477,"id":"gbnd","message":"line 3: ..."}, and the run goes on; assertions
that the host reported are added as "asserts":[...]. Exit 0 when all succeeded, 1 otherwise, 2 for bad usage or an
unreadable script.
)";

struct Options {
    // The link leads to the running program itself, so the module is found whatever the current
    // directory is and however the program was called: /opt/host/pagehost gives
    // /opt/host/libpageitems.so. A --module argument replaces the path.
    std::filesystem::path module = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libpageitems.so");
    // This and the views below point into argv, which lasts as long as the program, so nothing is
    // copied.
    std::string_view task;  ///< A script, or the option that stands in its place.
    std::string_view idsClass;
    std::string_view version;
};

// Each argument goes to the first branch that can take it, and one that none can take makes the
// whole command line bad. An option therefore counts by its place: --ids Rectangle is understood,
// but in Rectangle --ids the first word is already taken as the script, and --ids finds the task
// filled.
std::optional<Options> Parse(const std::vector<std::string_view>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // A lone - is no option but a script, the standard input.
        const bool isOption = argument->starts_with('-') && *argument != "-";
        const bool isTask = !isOption || *argument == "--help" || *argument == "--ids" || *argument == "--list";
        // An option that needs a value but stands last fails this test, matches no later branch
        // either, and so ends in the usage text.
        const bool hasNext = argument + 1 != arguments.end();
        // A second --module replaces the first, whereas a second --version is refused by the test
        // for an empty version below.
        if (*argument == "--module" && hasNext) {
            options.module = *++argument;
        } else if (*argument == "--version" && hasNext && options.version.empty()) {
            // Kept as text here; main parses it once it is known that a class is to be listed.
            options.version = *++argument;
        } else if (options.task == "--ids" && !isOption && options.idsClass.empty()) {
            // Only the first plain word after --ids is the class. A second one finds both the
            // class and the task filled and is refused.
            options.idsClass = *argument;
        } else if (isTask && options.task.empty()) {
            options.task = *argument;
        } else {
            return std::nullopt;
        }
    }
    // Checked after the loop, because --version may come before the class as well as after it:
    // --version 4.0 --ids Rectangle is accepted. Without a class there is nothing for the version
    // to apply to.
    if (!options.version.empty() && options.idsClass.empty()) return std::nullopt;
    return options.task.empty() ? std::nullopt : std::optional(options);
}

// Gives the exit status for a script that could be read, and throws for one that could not.
int Play(const std::string& path) {
    // Declared at this level, since script may refer to it until the function ends. For the
    // standard input it is never opened.
    std::ifstream file;
    if (path != "-") file.open(path);
    std::istream& script = path == "-" ? std::cin : file;
    // Noted before playing, because reading to the end of a good file sets the fail bit as well,
    // and afterwards the two cases would look alike.
    const bool wasOpened = !script.fail();
    // The Runner lives only for this statement, so it is gone before main can take down the
    // session, which has to outlive it. A file that was not opened yields no lines and so no
    // answers.
    const bool allSucceeded = Runner().PlayAll(script, std::cout);
    // The bad bit marks a read that broke off, unlike a plain end of file. The lines read before
    // that have been answered by then, but the run still ends with 2, even if some request failed
    // too.
    if (!wasOpened || script.bad()) throw std::runtime_error("cannot read " + path);
    return allSucceeded ? 0 : kRequestFailed;
}

}  // namespace

// The try block is the whole body, so it also covers parsing, finding the module and loading it.
// Session and module are destroyed before the handler runs.
int main(int argc, char** argv) try {
    // Leaves out the program's own name.
    const auto options = Parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return kCannotRun;
    }
    if (options->task == "--help") {
        std::cout << kUsage << kHelp;
    } else if (options->task == "--ids" && options->idsClass.empty()) {
        ListIDs(std::cout);
    } else if (options->task == "--ids") {
        // An unknown name throws here and so ends with the advice from ParseID. Four printable
        // characters pass as a code even if no class has them, and it is then ListClass that finds
        // nothing.
        const ScriptID objectClass = ParseID(IDKind::kClass, options->idsClass);
        // Without --version the class is shown as at the newest version.
        const ScriptVersion version = options->version.empty() ? kCurrentScriptVersion : ParseVersion(options->version);
        if (!ListClass(std::cout, objectClass, version)) {
            std::cerr << "pagehost: nothing serves the class " << DescribeID(IDKind::kClass, objectClass)
                      << "; pagehost --ids lists the classes\n";
            return kCannotRun;
        }
    } else {
        // Made before the session and so destroyed after it, which keeps the plug-in's code loaded
        // for as long as the session may call it.
        const Module module(options->module);
        const Session session(module.PlugIn());
        if (options->task != "--list") {
            const int status = Play(std::string(options->task));
            // Returning runs the destructors of session and module. _Exit runs none and flushes no
            // stream, so output added before it must be flushed by hand or it may be lost.
            if (kFreesAll) return status;
            // Freeing the documents object by object would only cost time now. What the script saved or drew is on
            // the disk already, and the answers were flushed when the script ended.
            std::_Exit(status);
        }
        // Reached only for --list, which leaves by the ordinary way, so its output is flushed when
        // the program ends.
        ListRegistrations(std::cout);
    }
    return 0;
} catch (const std::exception& error) {
    // Written to the standard error, which keeps the standard output to the answers alone for a
    // program that reads them.
    std::cerr << "pagehost: " << error.what() << '\n';
    return kCannotRun;
}
