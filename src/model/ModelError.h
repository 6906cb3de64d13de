#pragma once

// The data model reports misuse by raising this integer value as an exception; the container,
// the history and the converters catch it and turn it into a result code or a false result.
enum ModelError : int {
    kModelErrorInvalidArgument = 2, // a null source, or an id outside its kind's range
};

[[noreturn]] void throwModelError();

// The copy constructors of entries and groups: a copy that the model refuses leaves the
// default-constructed object in place and reports nothing.
template <class T> void copyOrKeepDefaults(T& target, const T& source)
{
    try {
        target.CopyFrom(&source);
    } catch (ModelError) {
    }
}
