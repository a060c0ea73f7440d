// Writing a file in one piece, for a tool that builds its whole output
// before it writes any of it.
#ifndef PAWEDGE_PLATFORM_WHOLE_FILE_H_
#define PAWEDGE_PLATFORM_WHOLE_FILE_H_

#include <cstddef>
#include <string>

// Creates path (mode 0666 less the umask) or empties it, writes the size
// bytes of data to it and closes it. Returns 0, or the errno of the step
// that failed; after a failed write or close the file may hold part of
// the data.
int writeWholeFile(const std::string& path, const char* data, std::size_t size);

#endif  // PAWEDGE_PLATFORM_WHOLE_FILE_H_
