// A counter of the OpenGL ES calls that a program makes, loaded in front of the driver:
//
//   export LD_PRELOAD=build/release/benchmarks/libzarvo-glprofile.so ZARVO_GL_PROFILE=profile.md
//   build/release/bin/sample_benchmarks --benchmark_filter='^TurningFrame/1'
//
// A frame ends at glFinish, which is where the benchmarks wait for the drawing, or with
// ZARVO_GL_PROFILE_FRAME_END=read at glReadPixels, where the demo takes its picture. At exit it
// writes, as markdown, what an average frame asked of the driver: draws and indices per program,
// state changes, binds, uniforms, uploads and clears. The first ZARVO_GL_PROFILE_SKIP frames
// (default 1, the loading before the measured frames) are left out, and no more than
// ZARVO_GL_PROFILE_FRAMES (default all) are measured; later ones pass straight through. Two slower
// modes measure the drawing:
//
// - ZARVO_GL_PROFILE_TIME=1 waits for the driver before and after every draw and adds up the time
//   per program, which tells where the rasteriser spends a frame (without its overlap of draws).
// - ZARVO_GL_PROFILE_FRAGMENTS=1 counts, through the stencil buffer, the pixels that each draw
//   covers and passes the depth test, and, by reading the colours back, how many of them it left
//   as they were: fully transparent fragments, or ones that blended to the same colour. It uses
//   the stencil itself, so a frame that draws with the stencil comes out wrong in this mode.
//
// Nothing of this is in the library: without the preload the driver is called directly.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <dlfcn.h>

namespace {

// RTLD_NEXT looks behind this library in the search order, so a wrapper finds the driver's
// function and not itself.
template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The static makes the lookup happen once per use of the macro, at the first call. The type comes
// from the GL header's own declaration, so the cast in next() matches the entry point.
#define ZARVO_NEXT_AS(variable, name) static const auto variable = next<decltype(&name)>(#name)
#define ZARVO_NEXT(name) ZARVO_NEXT_AS(real, name)

// Unset, empty and "0" mean off. Anything else means on, even "false".
bool flag(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

// Serves for one frame, for the total of all measured frames and for the last row of the table.
// The mode decides which times are filled: callMilliseconds is thread time from plain draws,
// milliseconds is elapsed time from the timing mode, and fragments and unchanged come from the
// fragment mode.
struct ProgramFrame {
    double draws = 0;
    double indices = 0;
    double triangles = 0;
    double milliseconds = 0;
    double callMilliseconds = 0;
    double fragments = 0;
    double unchanged = 0;
};

// Counts are kept by name or program handle and start from zero when a key is first used, so a
// frame holds just what it touched.
struct Frame {
    std::map<std::string, double> calls;
    std::map<std::string, double> bytes;
    std::map<std::string, double> callMilliseconds;
    std::map<GLuint, ProgramFrame> programs;
    double programSwitches = 0;
    double milliseconds = 0;
};

/// What the program set last, so that the fragment counter can put it back after each draw.
struct StencilState {
    // These defaults are the initial values of an OpenGL ES context, so a restore is right even
    // before the program has set anything.
    bool enabled = false;
    GLenum function = GL_ALWAYS;
    GLint reference = 0;
    GLuint readMask = ~0U;
    GLenum fail = GL_KEEP, depthFail = GL_KEEP, pass = GL_KEEP;
    GLuint writeMask = ~0U;
    bool scissor = false;
    GLint clearStencil = 0;
};

// Wrappers add to _frame, endFrame() moves it into _total or drops it, and the destructor writes
// the averages. Nothing here locks, so GL calls have to come from one thread at a time.
class Profile {
public:
    Profile()
        : _path(std::getenv("ZARVO_GL_PROFILE") ? std::getenv("ZARVO_GL_PROFILE") : ""),
          _timing(flag("ZARVO_GL_PROFILE_TIME")),
          _fragments(flag("ZARVO_GL_PROFILE_FRAGMENTS")),
          _endsAtRead(std::getenv("ZARVO_GL_PROFILE_FRAME_END") &&
                      std::string(std::getenv("ZARVO_GL_PROFILE_FRAME_END")) == "read") {
        // atoi turns text that is no number into 0, which here means skip nothing and, for the
        // limit, measure all frames.
        if (const char* skip = std::getenv("ZARVO_GL_PROFILE_SKIP")) _skip = std::atoi(skip);
        if (const char* limit = std::getenv("ZARVO_GL_PROFILE_FRAMES")) _limit = std::atoi(limit);
        // The first frame is timed from here, the first intercepted call that asks for the
        // profile, and not from the start of the process.
        _frameStart = std::chrono::steady_clock::now();
    }
    ~Profile() {
        write();
        if (_drawLog) std::fclose(_drawLog);
    }

    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    void call(const char* name) { _frame.calls[name] += 1; }
    void spent(const char* name, double milliseconds) {
        _frame.callMilliseconds[name] += milliseconds;
    }
    void upload(const char* name, double bytes) { _frame.bytes[name] += bytes; }

    // Setting the program that is already in use counts as a call but not as a switch. The handle
    // outlives endFrame(), as the binding does in GL, so a frame that never calls glUseProgram
    // still bills its draws to the right program.
    void useProgram(GLuint program) {
        if (program != _program) _frame.programSwitches += 1;
        _program = program;
    }

    // Sources are copied under the shader's handle, and a later source for the same handle
    // replaces the earlier. With these copies, label() can name a program at exit without asking
    // the driver.
    void shaderSource(GLuint shader, const std::string& source) { _sources[shader] = source; }
    void attachShader(GLuint program, GLuint shader) { _attached[program].push_back(shader); }

    GLuint program() const { return _program; }
    bool endsAtRead() const { return _endsAtRead; }
    /// Where the fragment counter lists each draw of the frame, if ZARVO_GL_PROFILE_DRAWS names a
    /// file: program, pixels, pixels left unchanged, indices.
    std::FILE* drawLog() {
        // Opened on the first draw that is counted. When the variable is unset or the file can't
        // be opened the result is null, and countFragments() then lists nothing.
        if (!_drawLog && std::getenv("ZARVO_GL_PROFILE_DRAWS")) {
            _drawLog = std::fopen(std::getenv("ZARVO_GL_PROFILE_DRAWS"), "w");
        }
        return _drawLog;
    }
    // A limit of 0 or less means no limit. With a limit of 2, this holds while _counted is 0 or 1
    // and fails from then on, which also turns the slow modes off. Skipped frames don't raise
    // _counted, so the slow modes run during them too.
    bool measuring() const { return _limit <= 0 || _counted < _limit; }
    bool timing() const { return _timing && measuring(); }
    bool fragments() const { return _fragments && measuring(); }
    StencilState& stencil() { return _stencil; }
    // Keeps the largest extent seen, so a smaller offscreen pass doesn't shrink it. It sets the
    // size of the readback in countFragments() and the screen area that overdraw is measured
    // against.
    void viewport(GLint width, GLint height) {
        _width = std::max(_width, width);
        _height = std::max(_height, height);
    }
    GLint width() const { return _width; }
    GLint height() const { return _height; }

    // The reference stays valid while other programs are added, since a map doesn't move its
    // entries, but endFrame() ends its life. measured() adds its times through it within the same
    // draw.
    ProgramFrame& drawn(GLenum mode, GLsizei count) {
        ProgramFrame& program = _frame.programs[_program];
        program.draws += 1;
        program.indices += count;
        // A list of 36 indices gives 12 triangles, and a strip or fan of 6 gives 4. The max keeps
        // a strip of 0 or 1 from counting below zero. Lines and points add draws and indices but
        // no triangles.
        if (mode == GL_TRIANGLES) program.triangles += count / 3.0;
        if (mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) {
            program.triangles += std::max(0, count - 2);
        }
        return program;
    }

    // Wrappers call this after the driver has returned, so the frame includes the wait for
    // glFinish or the read.
    void endFrame() {
        _frame.milliseconds = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - _frameStart)
                                  .count();
        // With the default skip of 1, the first frame compares 0 with 1 and is dropped, and the
        // second compares 1 with 1 and is added. _seen rises in either case, past the limit too.
        if (_seen++ >= _skip && measuring()) add(_frame);
        if (_drawLog) std::fprintf(_drawLog, "frame\n");
        // Clearing happens for dropped frames as well, or their counts would leak into the next
        // one. The clock restarts last, so that the bookkeeping above isn't billed to a frame.
        _frame = {};
        _frameStart = std::chrono::steady_clock::now();
    }

private:
    // Sums only; write() divides by the number of frames. A program that draws 10 times in one of
    // 5 measured frames therefore shows as 2.0 draws a frame.
    void add(const Frame& frame) {
        ++_counted;
        for (const auto& [name, count] : frame.calls)
            _total.calls[name] += count;
        for (const auto& [name, count] : frame.bytes)
            _total.bytes[name] += count;
        for (const auto& [name, time] : frame.callMilliseconds) {
            _total.callMilliseconds[name] += time;
        }
        for (const auto& [handle, program] : frame.programs) {
            ProgramFrame& total = _total.programs[handle];
            total.draws += program.draws;
            total.indices += program.indices;
            total.triangles += program.triangles;
            total.milliseconds += program.milliseconds;
            total.callMilliseconds += program.callMilliseconds;
            total.fragments += program.fragments;
            total.unchanged += program.unchanged;
        }
        _total.programSwitches += frame.programSwitches;
        _total.milliseconds += frame.milliseconds;
    }

    /// A program is known by the attributes of its vertex shader and the include of its fragment
    /// shader, which between them name the effect.
    std::string label(GLuint program) const {
        // A program whose shaders were never seen being attached still gets a row, under its bare
        // handle.
        const auto found = _attached.find(program);
        if (found == _attached.end()) return "program " + std::to_string(program);
        std::string attributes;
        std::string fragment;
        // Static, so that the expressions are compiled once and not for each row. The first takes
        // one word as the type and captures the name after it; the second captures what is
        // assigned to gl_FragColor, up to the semicolon.
        static const std::regex kAttribute(R"(\battribute\s+\w+\s+(\w+)\s*;)");
        static const std::regex kFragmentMain(R"(\bgl_FragColor\s*=\s*([^;]*);)");
        for (const GLuint shader : found->second) {
            const auto source = _sources.find(shader);
            if (source == _sources.end()) continue;
            for (auto match =
                     std::sregex_iterator(source->second.begin(), source->second.end(), kAttribute);
                 match != std::sregex_iterator(); ++match) {
                if (!attributes.empty()) attributes += ",";
                // Drops a two-character prefix, as in a_position, which becomes position. Names
                // need at least two characters, because substr throws when it starts past the end.
                attributes += (*match)[1].str().substr(2);
            }
            // A source without the word "attribute" is taken for the fragment shader. If it holds
            // "gl_FragColor = shade(uv);" and the vertex shader declares a_position and a_uv,
            // program 3 is labelled "3: position,uv / shade(uv)".
            std::smatch main;
            if (source->second.find("attribute") == std::string::npos &&
                std::regex_search(source->second, main, kFragmentMain)) {
                fragment = main[1].str();
            }
        }
        return std::to_string(program) + ": " + attributes + " / " + fragment;
    }

    // Without a path, or when the run ended before a frame was measured, no file is touched, so an
    // earlier report survives. Otherwise the file is replaced.
    void write() const {
        if (_path.empty() || _counted == 0) return;
        std::FILE* out = std::fopen(_path.c_str(), "w");
        if (!out) return;
        // A double, so that the divisions below keep their fractions.
        const double frames = _counted;
        std::fprintf(
            out, "Average of %d frames (%d skipped), %d x %d pixels, %.2f ms a frame%s\n\n",
            _counted, std::min(_seen, _skip), _width, _height, _total.milliseconds / frames,
            _timing ? " (waiting for every draw)" : (_fragments ? " (counting)" : ""));

        // The optional columns stand in the same order in the heading, in the ruler below it and
        // in each row; a change to one has to be made in all three, or the cells shift.
        std::fprintf(out, "| program | draws | indices | triangles | CPU ms in the call |%s%s\n",
                     _timing ? " ms |" : "", _fragments ? " pixels | overdraw | unchanged |" : "");
        std::fprintf(out, "|---|---:|---:|---:|---:|%s%s\n", _timing ? "---:|" : "",
                     _fragments ? "---:|---:|---:|" : "");
        // A copy in a vector lets the sum follow as the last row under handle 0, without running
        // into an entry for draws made while no program was set.
        std::vector<std::pair<GLuint, ProgramFrame>> programs(_total.programs.begin(),
                                                              _total.programs.end());
        ProgramFrame sum;
        for (const auto& [handle, program] : programs) {
            sum.draws += program.draws;
            sum.indices += program.indices;
            sum.triangles += program.triangles;
            sum.milliseconds += program.milliseconds;
            sum.callMilliseconds += program.callMilliseconds;
            sum.fragments += program.fragments;
            sum.unchanged += program.unchanged;
        }
        programs.emplace_back(0, sum);
        const double screen = static_cast<double>(_width) * _height;
        for (const auto& [handle, program] : programs) {
            // The sum is told by its address and not by its handle, since 0 may also be a real
            // entry. The vector must not grow during this loop.
            const std::string name = &program == &programs.back().second ? "all" : label(handle);
            std::fprintf(out, "| %s | %.1f | %.0f | %.0f | %.2f |", name.c_str(),
                         program.draws / frames, program.indices / frames,
                         program.triangles / frames, program.callMilliseconds / frames);
            if (_timing) std::fprintf(out, " %.2f |", program.milliseconds / frames);
            if (_fragments) {
                // Overdraw is the fragments of a frame over the screen's pixels: 1,843,200 on 1280
                // x 720, which has 921,600, gives 2.00. The last column is a share of the
                // fragments, and is 0 for a program that covered nothing.
                std::fprintf(
                    out, " %.0f | %.2f | %.0f%% |", program.fragments / frames,
                    program.fragments / frames / screen,
                    program.fragments > 0 ? 100 * program.unchanged / program.fragments : 0.0);
            }
            std::fprintf(out, "\n");
        }
        std::fprintf(out,
                     "\nProgram switches a frame: %.1f\n\n| call | a frame | bytes | CPU ms |\n"
                     "|---|---:|---:|---:|\n",
                     _total.programSwitches / frames);
        // Calls lead the table, and bytes and time are looked up beside them, since not each call
        // has both. Draws are missing here because measured() keeps them per program.
        for (const auto& [name, count] : _total.calls) {
            const auto bytes = _total.bytes.find(name);
            const auto time = _total.callMilliseconds.find(name);
            // The temporary string behind c_str() lives until the whole fprintf call has ended, so
            // the pointer holds for the print.
            std::fprintf(
                out, "| %s | %.1f | %s | %.3f |\n", name.c_str(), count / frames,
                bytes == _total.bytes.end()
                    ? ""
                    : std::to_string(static_cast<long long>(bytes->second / frames)).c_str(),
                time == _total.callMilliseconds.end() ? 0.0 : time->second / frames);
        }
        std::fclose(out);
    }

    std::string _path;
    bool _timing;
    bool _fragments;
    bool _endsAtRead;
    // Frames to leave out at the start, and then the most to measure, where 0 stands for all.
    int _skip = 1;
    int _limit = 0;
    // _seen counts the frames that have ended, _counted those that went into _total and by which
    // the averages are divided.
    int _seen = 0;
    int _counted = 0;
    GLint _width = 0;
    GLint _height = 0;
    GLuint _program = 0;
    StencilState _stencil;
    // Owned here and closed by the destructor; null until the first listed draw.
    std::FILE* _drawLog = nullptr;
    Frame _frame;
    Frame _total;
    std::chrono::steady_clock::time_point _frameStart;
    std::map<GLuint, std::string> _sources;
    std::map<GLuint, std::vector<GLuint>> _attached;
};

// Built at the first intercepted call, which is when the environment is read, and destroyed at
// normal exit, which writes the report. A process that ends by a signal or by _exit leaves none.
Profile& profile() {
    static Profile instance;
    return instance;
}

// Bytes of one pixel in the caller's memory. The packed 16-bit types are tested first because they
// outweigh the format: GL_RGB as 5_6_5 takes 2 bytes and not 3. The rest is reckoned at one byte a
// channel, with 4 for GL_RGBA and any format not named.
double bytesPerPixel(GLenum format, GLenum type) {
    if (type == GL_UNSIGNED_SHORT_5_6_5 || type == GL_UNSIGNED_SHORT_4_4_4_4 ||
        type == GL_UNSIGNED_SHORT_5_5_5_1) {
        return 2;
    }
    switch (format) {
        case GL_ALPHA:
        case GL_LUMINANCE: return 1;
        case GL_LUMINANCE_ALPHA: return 2;
        case GL_RGB: return 3;
        default: return 4;
    }
}

/// Counts the pixels that a draw covers and passes the depth test, and those it left unchanged.
template <typename Draw>
void countFragments(ProgramFrame& program, GLsizei count, Draw draw) {
    // The driver's functions are called directly. Through the wrappers this work would count as
    // the program's own, overwrite the stencil record that is restored at the end, and, when
    // frames end at glReadPixels, end one in the middle of a draw.
    ZARVO_NEXT_AS(readPixels, glReadPixels);
    ZARVO_NEXT_AS(enable, glEnable);
    ZARVO_NEXT_AS(disable, glDisable);
    ZARVO_NEXT_AS(stencilFunc, glStencilFunc);
    ZARVO_NEXT_AS(stencilOp, glStencilOp);
    ZARVO_NEXT_AS(stencilMask, glStencilMask);
    ZARVO_NEXT_AS(clear, glClear);
    ZARVO_NEXT_AS(clearStencil, glClearStencil);

    Profile& state = profile();
    const GLint width = state.width();
    const GLint height = state.height();
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Kept between draws, so that memory is taken just when the size grows. A pixel's four colour
    // bytes fit one 32-bit value, so one comparison tells whether the pixel changed.
    static std::vector<std::uint32_t> before, after;
    static std::vector<std::uint8_t> stencil;
    before.resize(pixels);
    after.resize(pixels);
    stencil.resize(pixels);

    readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, before.data());
    const StencilState& kept = state.stencil();
    if (kept.scissor) disable(GL_SCISSOR_TEST);
    // The write mask applies to glClear as well as to drawing, so it has to be opened before the
    // clear, or bits that the program had masked would keep old counts.
    stencilMask(0xFF);
    clearStencil(0);
    clear(GL_STENCIL_BUFFER_BIT);
    enable(GL_STENCIL_TEST);
    // The test lets everything through, and the stencil rises by one where a fragment also passes
    // the depth test. Eight bits tell up to 255 layers of a draw on one pixel; the 256th wraps to
    // 0.
    stencilFunc(GL_ALWAYS, 0, 0xFF);
    stencilOp(GL_KEEP, GL_KEEP, GL_INCR_WRAP);
    draw();
    // OpenGL ES 2 itself doesn't promise that the stencil can be read, so this mode depends on a
    // driver that offers it.
    readPixels(0, 0, width, height, GL_STENCIL_INDEX_OES, GL_UNSIGNED_BYTE, stencil.data());
    readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, after.data());

    double covered = 0;
    double unchanged = 0;
    for (std::size_t index = 0; index < pixels; ++index) {
        if (stencil[index] == 0) continue;
        // A pixel that the draw covered three times adds 3. Just the colours before and after the
        // whole draw are compared, so its three layers count as unchanged together or not at all.
        covered += stencil[index];
        if (before[index] == after[index]) unchanged += stencil[index];
    }
    program.fragments += covered;
    program.unchanged += unchanged;
    if (std::FILE* draws = state.drawLog()) {
        std::fprintf(draws, "%u %.0f %.0f %d\n", state.program(), covered, unchanged,
                     static_cast<int>(count));
    }

    // Puts back what the program last set, as the wrappers recorded it. The stencil's contents are
    // not put back.
    kept.enabled ? enable(GL_STENCIL_TEST) : disable(GL_STENCIL_TEST);
    if (kept.scissor) enable(GL_SCISSOR_TEST);
    stencilFunc(kept.function, kept.reference, kept.readMask);
    stencilOp(kept.fail, kept.depthFail, kept.pass);
    clearStencil(kept.clearStencil);
    stencilMask(kept.writeMask);
}

// Processor time of the calling thread, so sleeping and the work of other threads don't count. 2 s
// and 500,000 ns give 2000.5. The difference between two readings on the same thread is what has
// meaning.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Counts a call, and the time that the calling thread spends in it.
class CallTimer {
public:
    // Keeps the pointer and not a copy, so the name has to outlive the timer; ZARVO_COUNT passes a
    // literal. The clock starts before the call is recorded, so each timed call carries a little
    // of the profile's own cost.
    explicit CallTimer(const char* name) : _name(name), _start(threadMilliseconds()) {
        profile().call(name);
    }
    ~CallTimer() { profile().spent(_name, threadMilliseconds() - _start); }

    // A copy would add the same time twice, once in each destructor.
    CallTimer(const CallTimer&) = delete;
    CallTimer& operator=(const CallTimer&) = delete;

private:
    const char* _name;
    double _start;
};

// Wraps a draw in the chosen way of measuring, and runs it once whichever branch is taken. The
// draw is counted even after the limit; endFrame() then drops the frame.
template <typename Draw>
void measured(GLenum mode, GLsizei count, Draw draw) {
    Profile& state = profile();
    ProgramFrame& program = state.drawn(mode, count);
    // Fragment counting wins when both slow modes are on. Neither of them fills callMilliseconds,
    // so that column stays 0 there.
    if (state.fragments()) {
        countFragments(program, count, draw);
    } else if (state.timing()) {
        ZARVO_NEXT(glFinish);
        // The first wait drains earlier work, which would otherwise be billed to this draw, and
        // the second waits for the draw itself. This is the driver's glFinish, since the wrapper
        // would end the frame. Elapsed time is used because the driver may draw on other threads.
        real();
        const auto start = std::chrono::steady_clock::now();
        draw();
        real();
        program.milliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    } else {
        // The driver shades the vertices and sorts the triangles into tiles on the calling
        // thread, so this is the draw's share of the frame thread's time.
        const double start = threadMilliseconds();
        draw();
        program.callMilliseconds += threadMilliseconds() - start;
    }
}

}  // namespace

// Times from this line to the end of the enclosing scope, so it has to stand before the real call.
#define ZARVO_COUNT(name) const CallTimer timer(#name)

extern "C" {

// The indices may be an offset into the bound buffer, so they are passed on and never read.
GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type,
                                           const void* indices) {
    ZARVO_NEXT(glDrawElements);
    measured(mode, count, [&] { real(mode, count, type, indices); });
}

GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ZARVO_NEXT(glDrawArrays);
    measured(mode, count, [&] { real(mode, first, count); });
}

GL_APICALL void GL_APIENTRY glUseProgram(GLuint program) {
    ZARVO_NEXT(glUseProgram);
    ZARVO_COUNT(glUseProgram);
    profile().useProgram(program);
    real(program);
}

GL_APICALL void GL_APIENTRY glShaderSource(GLuint shader, GLsizei count,
                                           const GLchar* const* strings, const GLint* lengths) {
    ZARVO_NEXT(glShaderSource);
    std::string source;
    for (GLsizei index = 0; index < count; ++index) {
        // GL's rule for each piece: with no array of lengths, or a negative length, the string
        // ends at its null character; otherwise the length holds and there need be no null. The
        // pieces are joined because a declaration may run across them.
        source += lengths && lengths[index] >= 0 ? std::string(strings[index], lengths[index])
                                                 : std::string(strings[index]);
    }
    profile().shaderSource(shader, source);
    real(shader, count, strings, lengths);
}

GL_APICALL void GL_APIENTRY glAttachShader(GLuint program, GLuint shader) {
    ZARVO_NEXT(glAttachShader);
    profile().attachShader(program, shader);
    real(program, shader);
}

GL_APICALL void GL_APIENTRY glFinish() {
    ZARVO_NEXT(glFinish);
    {
        // The block ends the timer before endFrame() clears the frame. Without it, the time of the
        // wait would land in the next frame.
        ZARVO_COUNT(glFinish);
        real();
    }
    if (!profile().endsAtRead()) profile().endFrame();
}

GL_APICALL void GL_APIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height,
                                         GLenum format, GLenum type, void* pixels) {
    ZARVO_NEXT(glReadPixels);
    {
        // Closed before endFrame() for the same reason as in glFinish. Of the two wrappers, just
        // one ends frames in a given run.
        ZARVO_COUNT(glReadPixels);
        real(x, y, width, height, format, type, pixels);
    }
    if (profile().endsAtRead()) profile().endFrame();
}

GL_APICALL void GL_APIENTRY glFlush() {
    ZARVO_NEXT(glFlush);
    ZARVO_COUNT(glFlush);
    real();
}

GL_APICALL void GL_APIENTRY glClear(GLbitfield mask) {
    ZARVO_NEXT(glClear);
    // Clearing colour and depth in one call adds one each to "glClear", "glClear colour" and
    // "glClear depth". The rows per buffer carry no time, so they show 0.
    if (mask & GL_COLOR_BUFFER_BIT) profile().call("glClear colour");
    if (mask & GL_DEPTH_BUFFER_BIT) profile().call("glClear depth");
    if (mask & GL_STENCIL_BUFFER_BIT) profile().call("glClear stencil");
    ZARVO_COUNT(glClear);
    real(mask);
}

GL_APICALL void GL_APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    ZARVO_NEXT(glViewport);
    ZARVO_COUNT(glViewport);
    // Passes the far corner and not the size, since the readback starts at the origin: x 100 with
    // width 1180 reaches 1280.
    profile().viewport(x + width, y + height);
    real(x, y, width, height);
}

GL_APICALL void GL_APIENTRY glEnable(GLenum capability) {
    ZARVO_NEXT(glEnable);
    ZARVO_COUNT(glEnable);
    // These two switches are recorded because countFragments() changes them and must know what to
    // return to; other capabilities are just counted.
    if (capability == GL_STENCIL_TEST) profile().stencil().enabled = true;
    if (capability == GL_SCISSOR_TEST) profile().stencil().scissor = true;
    real(capability);
}

GL_APICALL void GL_APIENTRY glDisable(GLenum capability) {
    ZARVO_NEXT(glDisable);
    ZARVO_COUNT(glDisable);
    if (capability == GL_STENCIL_TEST) profile().stencil().enabled = false;
    if (capability == GL_SCISSOR_TEST) profile().stencil().scissor = false;
    real(capability);
}

GL_APICALL void GL_APIENTRY glStencilFunc(GLenum function, GLint reference, GLuint mask) {
    ZARVO_NEXT(glStencilFunc);
    ZARVO_COUNT(glStencilFunc);
    // glStencilFunc sets front and back faces alike, so one record serves both.
    auto& stencil = profile().stencil();
    stencil.function = function;
    stencil.reference = reference;
    stencil.readMask = mask;
    real(function, reference, mask);
}

GL_APICALL void GL_APIENTRY glStencilOp(GLenum fail, GLenum depthFail, GLenum pass) {
    ZARVO_NEXT(glStencilOp);
    ZARVO_COUNT(glStencilOp);
    auto& stencil = profile().stencil();
    stencil.fail = fail;
    stencil.depthFail = depthFail;
    stencil.pass = pass;
    real(fail, depthFail, pass);
}

GL_APICALL void GL_APIENTRY glStencilMask(GLuint mask) {
    ZARVO_NEXT(glStencilMask);
    ZARVO_COUNT(glStencilMask);
    profile().stencil().writeMask = mask;
    real(mask);
}

GL_APICALL void GL_APIENTRY glClearStencil(GLint stencil) {
    ZARVO_NEXT(glClearStencil);
    ZARVO_COUNT(glClearStencil);
    // Recorded because countFragments() clears to 0 and would otherwise leave that value for the
    // program's next clear.
    profile().stencil().clearStencil = stencil;
    real(stencil);
}

// For entry points that need counting and timing but no record of their arguments. The types have
// to repeat the GL header's declaration, or the definition conflicts with it.
#define ZARVO_PASS_1(name, T1)               \
    GL_APICALL void GL_APIENTRY name(T1 a) { \
        ZARVO_NEXT(name);                    \
        ZARVO_COUNT(name);                   \
        real(a);                             \
    }
#define ZARVO_PASS_2(name, T1, T2)                 \
    GL_APICALL void GL_APIENTRY name(T1 a, T2 b) { \
        ZARVO_NEXT(name);                          \
        ZARVO_COUNT(name);                         \
        real(a, b);                                \
    }
#define ZARVO_PASS_3(name, T1, T2, T3)                   \
    GL_APICALL void GL_APIENTRY name(T1 a, T2 b, T3 c) { \
        ZARVO_NEXT(name);                                \
        ZARVO_COUNT(name);                               \
        real(a, b, c);                                   \
    }
#define ZARVO_PASS_4(name, T1, T2, T3, T4)                     \
    GL_APICALL void GL_APIENTRY name(T1 a, T2 b, T3 c, T4 d) { \
        ZARVO_NEXT(name);                                      \
        ZARVO_COUNT(name);                                     \
        real(a, b, c, d);                                      \
    }

// An entry point without a wrapper goes straight to the driver and is missing from the report, so
// a call that should show up there needs a line here or a function of its own.
ZARVO_PASS_1(glDepthFunc, GLenum)
ZARVO_PASS_1(glDepthMask, GLboolean)
ZARVO_PASS_1(glCullFace, GLenum)
ZARVO_PASS_1(glActiveTexture, GLenum)
ZARVO_PASS_1(glEnableVertexAttribArray, GLuint)
ZARVO_PASS_1(glDisableVertexAttribArray, GLuint)
ZARVO_PASS_1(glGenerateMipmap, GLenum)
ZARVO_PASS_2(glBindBuffer, GLenum, GLuint)
ZARVO_PASS_2(glBindTexture, GLenum, GLuint)
ZARVO_PASS_2(glBindFramebuffer, GLenum, GLuint)
ZARVO_PASS_2(glBlendEquationSeparate, GLenum, GLenum)
ZARVO_PASS_2(glPolygonOffset, GLfloat, GLfloat)
ZARVO_PASS_3(glTexParameteri, GLenum, GLenum, GLint)
ZARVO_PASS_4(glBlendFuncSeparate, GLenum, GLenum, GLenum, GLenum)
ZARVO_PASS_4(glBlendColor, GLfloat, GLfloat, GLfloat, GLfloat)
ZARVO_PASS_4(glColorMask, GLboolean, GLboolean, GLboolean, GLboolean)
ZARVO_PASS_4(glClearColor, GLfloat, GLfloat, GLfloat, GLfloat)
ZARVO_PASS_4(glScissor, GLint, GLint, GLsizei, GLsizei)
ZARVO_PASS_3(glUniform1iv, GLint, GLsizei, const GLint*)
ZARVO_PASS_3(glUniform1fv, GLint, GLsizei, const GLfloat*)
ZARVO_PASS_3(glUniform2fv, GLint, GLsizei, const GLfloat*)
ZARVO_PASS_3(glUniform3fv, GLint, GLsizei, const GLfloat*)
ZARVO_PASS_3(glUniform4fv, GLint, GLsizei, const GLfloat*)
ZARVO_PASS_4(glUniformMatrix3fv, GLint, GLsizei, GLboolean, const GLfloat*)
ZARVO_PASS_4(glUniformMatrix4fv, GLint, GLsizei, GLboolean, const GLfloat*)

GL_APICALL void GL_APIENTRY glVertexAttribPointer(GLuint index, GLint size, GLenum type,
                                                  GLboolean normalized, GLsizei stride,
                                                  const void* pointer) {
    ZARVO_NEXT(glVertexAttribPointer);
    ZARVO_COUNT(glVertexAttribPointer);
    real(index, size, type, normalized, stride, pointer);
}

GL_APICALL void GL_APIENTRY glBufferData(GLenum target, GLsizeiptr size, const void* data,
                                         GLenum usage) {
    ZARVO_NEXT(glBufferData);
    ZARVO_COUNT(glBufferData);
    // The full size counts even when data is null and the call just reserves storage.
    profile().upload("glBufferData", static_cast<double>(size));
    real(target, size, data, usage);
}

GL_APICALL void GL_APIENTRY glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size,
                                            const void* data) {
    ZARVO_NEXT(glBufferSubData);
    ZARVO_COUNT(glBufferSubData);
    profile().upload("glBufferSubData", static_cast<double>(size));
    real(target, offset, size, data);
}

GL_APICALL void GL_APIENTRY glTexImage2D(GLenum target, GLint level, GLint internalFormat,
                                         GLsizei width, GLsizei height, GLint border, GLenum format,
                                         GLenum type, const void* pixels) {
    ZARVO_NEXT(glTexImage2D);
    ZARVO_COUNT(glTexImage2D);
    // Reckoned from the caller's format and type, not from the internal format: 256 x 256 in
    // GL_RGBA bytes is 262,144. Padding at the ends of rows is left out, and null pixels count
    // like an upload.
    profile().upload("glTexImage2D",
                     static_cast<double>(width) * height * bytesPerPixel(format, type));
    real(target, level, internalFormat, width, height, border, format, type, pixels);
}

GL_APICALL void GL_APIENTRY glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y,
                                            GLsizei width, GLsizei height, GLenum format,
                                            GLenum type, const void* pixels) {
    ZARVO_NEXT(glTexSubImage2D);
    ZARVO_COUNT(glTexSubImage2D);
    // Just the rectangle that is replaced counts, not the whole texture.
    profile().upload("glTexSubImage2D",
                     static_cast<double>(width) * height * bytesPerPixel(format, type));
    real(target, level, x, y, width, height, format, type, pixels);
}

}  // extern "C"
