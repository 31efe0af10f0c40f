// Where the focus goes. A direction is 1 for forward or down, and -1 for back or up. Null means nowhere.
#pragma once

namespace kpt::kit {

class Container;
class Object;

// The next field in the order of the Tab key, wrapping round and passing over what lies inside `from`. With no
// `from`, the first or last field.
Object* FieldInOrder(const Container& root, const Object* from, int direction);

// The nearest field in the next row that has one, entering and leaving containers and wrapping round.
Object* FieldInNextRow(const Object& from, int direction);

// The field of `container` that lies nearest to a place some lines below `from`, or above it.
Object* FieldLinesAway(const Container& container, const Object& from, int lines);

}  // namespace kpt::kit
