#pragma once

#include <string>
#include <vector>

class IDataBase;
struct OwnedObjects;

/// What is wrong with the shape of a document, a line for each fault: a parent and a child that
/// disagree, a cycle, in the items or in the trees of styles, a spread whose layers are not the document's, a matrix
/// that is not finite. Safe on any data, and repairs nothing.
std::vector<std::string> FindStructureFaults(IDataBase& document);
/// The same for a database just read, with what reading found each object to own.
std::vector<std::string> FindStructureFaults(IDataBase& document, const OwnedObjects& owned);

/// Those of the trees of styles and their groups alone, a parent and a child that disagree or a cycle, for a database
/// that holds styles without pages.
std::vector<std::string> FindStyleTreeFaults(IDataBase& database);

/// Those faults or, when there are none, every dangling reference, all remembered bounds that differ from measured
/// ones, every style named by an item, a default or a based-on link that is dead or no style, every cycle of
/// based-on links, every remembered style description that its attributes no longer give, every grid of a style
/// that is no named grid, and every style that holds others as a group does. It fills caches, and changes nothing else.
std::vector<std::string> FindInconsistencies(IDataBase& document);
