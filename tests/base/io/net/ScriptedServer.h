#pragma once

#include <string>
#include <thread>

namespace zarvo::test {

/// Sends fixed bytes, well-formed or not, in answer to every connection on a loopback port.
class ScriptedServer {
public:
    enum class Ending { Close, Reset, StaySilent };

    struct Script {
        std::string bytes{};
        bool byteByByte = false;
        Ending ending = Ending::Close;
    };

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    [[nodiscard]] const std::string& url() const { return _url; }

private:
    void _play(int connection) const;

    Script _script;
    int _listener;
    std::string _url;
    std::thread _thread;
};

}  // namespace zarvo::test
