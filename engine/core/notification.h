// Notices that the tree delivers to every node, also while it is paused.
#pragma once

namespace eng {

enum Notification : int {
    NOTIFICATION_WM_CLOSE_REQUEST =
        1,  // the window closes or the program was interrupted: write what must be kept
    NOTIFICATION_WM_GO_BACK_REQUEST,     // the system asks to go back (touch devices' back key)
    NOTIFICATION_APPLICATION_FOCUS_OUT,  // the window lost the focus
    NOTIFICATION_APPLICATION_FOCUS_IN,
    NOTIFICATION_APPLICATION_RESUMED,
    NOTIFICATION_VISIBLE_SIZE_CHANGED,
    NOTIFICATION_TRANSLATION_CHANGED,
    NOTIFICATION_THEME_CHANGED,
    NOTIFICATION_LAYOUT_DIRECTION_CHANGED,
    NOTIFICATION_VISIBILITY_CHANGED,  // sent to a canvas item whose visibility in the tree changed
};

}  // namespace eng
