#pragma once

#include <locale>
#include <sstream>
#include <string>

// For this component's sources only: its headers stay free of the stream classes.

namespace zarvo::math {

/// What `operator<<` writes for `value` with default settings, whatever the host's locale.
template <class Value>
std::string textForm(const Value& value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

/// Writes a square matrix row by row, as in "[( 1,0)(0,1 )]".
template <class Matrix>
std::ostream& writeRows(std::ostream& stream, const Matrix& matrix, int size) {
    stream << "[( ";
    for (int row = 0; row < size; ++row) {
        if (row > 0) stream << ")(";
        for (int column = 0; column < size; ++column) {
            stream << (column > 0 ? "," : "") << matrix(row, column);
        }
    }
    return stream << " )]";
}

}  // namespace zarvo::math
