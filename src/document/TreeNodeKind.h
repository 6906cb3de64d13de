#pragma once

// The category nodes of the tree, numbered as the document's commands and the list expect them.
enum class TreeNodeKind : int {
    NODE_ROOT = 1,
    NODE_PRINTER_BOOK = 2,
    NODE_FAX = 3,
    NODE_EMAIL = 4,
    NODE_SERVER = 5,
    NODE_PCFAX_BOOK = 6,
    NODE_NONE = 7, // no node selected
};
