#pragma once

// The type of a string resource id, for the headers that only name it: the ids themselves are in
// StringIds.h, which only the files that use an id include, so that a new text recompiles those.
enum StringId : unsigned;
