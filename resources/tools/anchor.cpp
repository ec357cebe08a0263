// pavlet_resources holds nothing but the compiled-in pictures, cursors and sounds; a
// static library needs one source of its own.
namespace pavlet_resources_anchor {
int Anchor = 0;
}
