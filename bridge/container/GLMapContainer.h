#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/container/GLFrameBuffer.h"
#include "bridge/container/MapContainer.h"

namespace zarvo::bridge {

/// The map container for OpenGL ES. It owns a context and a frame buffer, and presents each frame
/// that the engine draws. Whenever one starts, it pauses the others of the process.
class GLMapContainer final : public MapContainer {
public:
    GLMapContainer(platform::CGRect frame, std::string bundlePath);
    ~GLMapContainer() override;

    bool makeGraphicsCurrent() override;
    int largestDrawableSide() override;

    /// The refreshes per frame on a system without display links. Values below 1 are ignored.
    [[nodiscard]] int animationFrameInterval() const { return _animationFrameInterval; }
    void setAnimationFrameInterval(int interval);

    [[nodiscard]] bool glContextOK() const { return _glContextOK; }
    [[nodiscard]] bool bufferCreated() const { return _buffer && _buffer->isComplete(); }
    [[nodiscard]] std::uint32_t mainFrameBufferObject() const {
        return _buffer ? _buffer->name() : 0;
    }

private:
    void layoutSubviews() override;

    void _initializeView() override;
    void _doStartEngine() override;
    void _doStopEngine() override;
    void _doStartRendering() override;
    void _doStopRendering() override;
    void _drawView() override;
    bool _canTakeInput() const override { return !_safetyPaused; }
    void _onInputIgnored() const override;
    platform::Registration _makeLoop() override;

    void _createSurface();
    void _initializeEngine();
    void _doReleaseEngine();

    /// Tells whether there is a complete buffer afterwards.
    bool _makeBuffer();
    void _resizeFromLayer();

    void _safetyPause();
    void _safetyResume();

    std::shared_ptr<platform::EAGLContext> _context;
    std::optional<GLFrameBuffer> _buffer;
    platform::Registration _otherContainersObserver;
    int _animationFrameInterval = 1;
    bool _glContextOK = false;
    bool _safetyPaused = false;
    /// Whether a frame skipped for want of a current context has been told since one was drawn.
    bool _toldNoContext = false;
    bool _resizePending = false;
};

}  // namespace zarvo::bridge
