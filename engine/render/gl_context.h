// Tracks whether a GL context is current, so GL objects made under an earlier context are never touched.
#pragma once

namespace eng {

// 0 while no context is alive; a new number for every context the window creates.
int gl_generation();
void gl_context_created();
void gl_context_destroyed();

}  // namespace eng
