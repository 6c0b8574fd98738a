// The Windows-1252 code page, in which typed texts are digested and traces are written.
#pragma once

#include <string>
#include <string_view>

/// One byte per character. Throws `std::runtime_error` if the code page lacks any of them.
std::string AWindows1252(std::u16string_view texto);

/// The same for the program's own texts, which are well-formed UTF-8.
std::string AWindows1252(std::string_view utf8);

/// The five bytes that the code page leaves unassigned become U+FFFD.
std::u16string DeWindows1252(std::string_view bytes);
