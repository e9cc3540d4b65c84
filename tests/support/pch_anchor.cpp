// Compiles the GoogleTest programs' shared precompiled header; holds no code of its own.
