// A file of its own, so that a program with its own main can take it from the test library too.
#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end, so that the leak check can tell its allocations from ours.
extern "C" int dlclose(void* /*library*/) noexcept
{
    return 0;
}
#endif
