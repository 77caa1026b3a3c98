/*
 * Numbers contexts from 1 up; `last` survives destruction, so numbers are not reused.
 */
#include "engine/render/gl_context.h"

namespace eng {

namespace {
int current = 0;
int last = 0;
}  // namespace

int gl_generation() { return current; }

void gl_context_created() { current = ++last; }

void gl_context_destroyed() { current = 0; }

}  // namespace eng
