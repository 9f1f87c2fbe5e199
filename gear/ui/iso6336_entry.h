// The dialogue of iso6336.don: the inputs of the ISO 6336 method B rating that the power
// dialogue does not ask.
#pragma once

namespace gear {

// Reads iso6336.don, asks each of its values with the value read as default (refused, with
// its range, until the range accepts it), asks for confirmation (any answer but "o" or "O"
// runs the dialogue again with the values typed as defaults) and writes the file. Escape
// at any prompt leaves the dialogue and keeps the file as it was. Throws
// platform::FileError.
void Iso6336Entry();

}  // namespace gear
