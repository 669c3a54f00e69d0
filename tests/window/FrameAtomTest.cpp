// The atom of the window manager's frame extents, on an X server where no
// client has named it yet: looked for again until a manager has made it.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "window/WindowFrame.h"

namespace {

TEST(FrameAtomTest, TheFrameAtomIsLookedForAgainUntilItExists) {
    xcb_connection_t* program = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(program), 0) << "no X server";
    EXPECT_EQ(FrameExtentsAtom(program), xcb_atom_t{XCB_ATOM_NONE});

    // A window manager starts and makes it.
    xcb_connection_t* manager = xcb_connect(nullptr, nullptr);
    const char name[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> made(
        xcb_intern_atom_reply(manager, xcb_intern_atom(manager, 0, sizeof name - 1, name), nullptr),
        &std::free);
    ASSERT_TRUE(made);
    EXPECT_NE(made->atom, xcb_atom_t{XCB_ATOM_NONE});
    EXPECT_EQ(FrameExtentsAtom(program), made->atom);

    xcb_disconnect(manager);
    xcb_disconnect(program);
}

}  // namespace
