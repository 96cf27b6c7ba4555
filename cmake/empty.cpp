// The shared library is made only of its areas; CMake needs one source of its own.
