#pragma once

#include "script/script_engine.h"
#include "support/app_fixture.h"

#include <gmock/gmock.h>

namespace zv::test {

// Runs Lua in the present engine and leaves its hooks alone. Returns the results with blanks between them, or
// the error.
inline std::string lua(const std::string& chunk) {
    put_file("chunk.lua", chunk);
    put_file("data/script/startup.lua", R"(
        local function answer(ok, ...)
            local file = io.open("answer.txt", "w")
            for i = 1, select("#", ...) do file:write(i > 1 and " " or "", tostring((select(i, ...)))) end
            file:close()
        end
        answer(pcall(dofile, "chunk.lua")))");
    script_engine->loadScript("startup.lua");
    put_file("data/script/startup.lua", "");
    return file_bytes("answer.txt");
}

// A free-play match with scripts, and with no window.
class script_fixture : public app_fixture {
protected:
    script_fixture() { script_engine = std::make_unique<ScriptEngine>(); }
    ~script_fixture() override { script_engine.reset(); }
};

} // namespace zv::test
