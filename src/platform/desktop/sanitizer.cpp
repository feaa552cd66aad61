// Keeps the leak check usable beside the system's graphics and font libraries.
#ifdef CT_SANITIZE

// Once Mesa's drivers are unloaded, what their globals hold looks leaked and cannot be named.
extern "C" int dlclose(void*)
{
    return 0;
}

// Fontconfig stores offsets in place of pointers, which the check cannot follow. SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

// addr2line comes with the compiler; its own symbolizer would be one more large package.
extern "C" const char* __asan_default_options()
{
    return "print_suppressions=0:external_symbolizer_path=/usr/bin/addr2line";
}

#endif
