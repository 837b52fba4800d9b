#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/DataBaseImage.h"

class IPlugIn;
class Runner;

// What the fuzzers share. Each input gets a session of its own, so that a finding replays alone.

/// The real module beside the fuzzer's folder, loaded once for the process.
IPlugIn* FuzzedPlugIn();

/// Writes `seeds` into the corpus, the first argument that is a folder, while that is empty. A fuzzer calls it from
/// `LLVMFuzzerInitialize`.
void SeedCorpus(int argc, char** argv, const std::vector<std::string>& seeds);

/// A document with something of every kind: groups, a flex container, a fitted graphic, text, swatches, locks, edited
/// paths, export options, and object styles in a group, based on one another, applied, overridden and made the default.
/// A script for the runner, which leaves the document bound to `$doc`.
std::string_view SampleScript();

/// Plays the lines of `script`, and answers how many failed.
int PlayLines(Runner& runner, std::string_view script);

/// The image of the document that `SampleScript` makes, in the running session.
DataBaseImage SampleImage();
