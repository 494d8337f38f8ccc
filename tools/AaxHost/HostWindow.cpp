/*
 * Turns the window system's list of children into one line, such as "512 x 528, viewable and 20 x
 * 20, not viewable", or "nothing".
 */
#include "HostWindow.h"

std::string HostWindow::describeChildren() const
{
    std::string description;

    for (const auto& child : children())
        description += (description.empty() ? "" : " and ") + std::to_string (child.width) + " x " + std::to_string (child.height) + (child.viewable ? ", viewable" : ", not viewable");

    return description.empty() ? "nothing" : description;
}
