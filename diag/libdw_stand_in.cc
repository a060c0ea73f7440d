// Stands in for libdw.so.1 in the tests of a traceback without libdw: a
// library of that name that has one of libdw's functions and lacks the
// rest.
extern "C" void* dwfl_begin(const void*) { return nullptr; }
