/*
 * Builds the callables through which the bridge reads a sprite or an info window. Each call copies
 * the widget's settings as they stand at that moment, so one reader serves both for creating a
 * widget and for updating it.
 */
#pragma once

#include <memory>
#include <utility>

#include "bridge/protocol/MapGuiManagerProtocol.h"
#include "zarvo/openapi/gui/GuiWidgets.h"

namespace zarvo::openapi {

/// How the bridge reads a widget when it builds it; the reader holds the widget until then.
inline bridge::GuiReader<bridge::SpriteGuiContent> readerOf(std::shared_ptr<SpriteGui> sprite) {
    // Owning the widget matters because the command may run after the host has let go of it. The
    // widget must not store the reader itself, or it would keep itself alive.
    return [sprite = std::move(sprite)] {
        return bridge::SpriteGuiContent{.name = sprite->name(),
                                        .main = sprite->main(),
                                        .zOrder = sprite->zOrder(),
                                        .origin = sprite->origin(),
                                        .position = sprite->position(),
                                        .orientation = sprite->orientation()};
    };
}

inline bridge::GuiReader<bridge::InfoWindowContent> readerOf(std::shared_ptr<InfoWindow> window) {
    return [window = std::move(window)] {
        // The body, the tail and the position may be unset in the window and are passed on as they
        // are.
        return bridge::InfoWindowContent{.name = window->name(),
                                         .zOrder = window->zOrder(),
                                         .body = window->body(),
                                         .tail = window->tail(),
                                         .bodyOffset = window->bodyOffset(),
                                         .position = window->position()};
    };
}

}  // namespace zarvo::openapi
