/*
 * Runs Lua against the script engine in a free-play match and checks what comes back as returned
 * text, printed messages or captured stderr. lua() keeps the hooks of the present engine, so a
 * hook set in one call is there for the fire calls after it, while loadScript() with another
 * script begins without them. lua() also overwrites the start-up script and leaves it empty, so a
 * test that needs its own must write it after the last lua() call. take_messages() empties the
 * log, so a second check sees just the newer lines.
 */
#include "script/script_engine.h"

#include "app/events.h"
#include "game/events.h"
#include "script/api/api.h"
#include "script/script_fixture.h"

#include <set>

namespace zv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

using Scripts = script_fixture;

TEST_F(Scripts, GetTheirLibrariesConstantsAndEveryFunction) {
    EXPECT_EQ(lua("return os, debug, package, type(io.open), ZORVADIN_VERSION"), "nil nil nil function 3.9");
    EXPECT_EQ(
        lua("return JOINTS.L_ANCHOR, BODYPARTS.THORAX, JOINT_STATE.RELAX, FONTS.MEDIUM, MSGTYPE.INGAME"),
        "19 4 4 2 4");
    // A set, so a name listed in two groups counts once and the total is that of distinct names.
    std::set<std::string_view> names;
    for (const api_group group : api_groups()) {
        for (const api_function& function : group) {
            names.insert(function.name);
        }
    }
    EXPECT_EQ(names.size(), 166u);
}

TEST_F(Scripts, EachStartsFromTheHooksOfTheStartUpScript) {
    lua("set_event_hook('draw2d', function() echo('old') end)");
    put_file("data/script/startup.lua", "set_event_hook('play', function() echo('start-up') end)");
    put_file("data/script/a.lua", "echo(ARG1)");
    // The words after the file name become arguments: ARG1 is "word". The draw2d hook set earlier
    // through lua() is dropped by this load, so "old" is never printed.
    EXPECT_TRUE(script_engine->loadScript("a.lua word more"));
    ScriptEngine::fireDraw2d();
    ScriptEngine::firePlay();
    EXPECT_THAT(take_messages(), ElementsAre("word", "start-up"));
}

TEST_F(Scripts, AFailedLoadIsReportedAndRememberedUntilTheNext) {
    // From here on, reading or writing a global that is absent from _G raises an error, and the
    // failures below must be handled under that condition.
    put_file("data/script/startup.lua", "setmetatable(_G, {__newindex = error, __index = error}) ARG1 = nil");
    put_file("data/script/broken.lua", "if");
    // Raises a table, an error value that carries no text to report.
    put_file("data/script/odd.lua", "error({})");
    CaptureStderr();
    for (const char* name : {"broken.lua", "odd.lua", "missing.lua", ""}) {
        EXPECT_FALSE(script_engine->loadScript(name)) << name;
        EXPECT_TRUE(script_engine->lastLoadFailed());
    }
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("Lua script error in file broken.lua: "));
    // lua() is itself a load, so get_errno answers 0 inside it although the load before it failed.
    EXPECT_EQ(lua("return get_errno()"), "0");
}

TEST_F(Scripts, OnlyANumberOtherThanZeroUsesAnEventUp) {
    // The first body returns the code of 'a', 97, and uses the key up. NaN is a number that
    // compares unequal to 0, yet it must count as not used, like a boolean or a failing hook.
    const std::pair<std::string, bool> cases[] = {
        {"return key", true},  {"return 0", false}, {"return true", false},
        {"return 0/0", false}, {"error()", false},
    };
    for (const auto& [body, used] : cases) {
        lua("set_event_hook('key_up', function(key) " + body + " end)");
        EXPECT_EQ(ScriptEngine::fireKey('a', false), used) << body;
        // The hook is set for key_up alone, so the opposite event finds none, whatever the body
        // returns.
        EXPECT_FALSE(ScriptEngine::fireKey('a', true));
    }
}

TEST_F(Scripts, AHookMayRemoveItselfAndBeSetFromACoroutine) {
    // The coroutine has ended before the event fires, so the hook must not depend on its Lua
    // thread. The hook then removes itself and forces a collection while it runs, and its last
    // line must still work.
    lua(R"(coroutine.wrap(function()
               set_event_hook("console", function(text, kind)
                   set_event_hook("console", nil)
                   collectgarbage()
                   echo(text .. kind)
               end)
           end)()
           set_event_hook("no_such_event", error))");
    ScriptEngine::fireConsole(u"é", 4);
    // The first call removed the hook, so this line leaves no message.
    ScriptEngine::fireConsole(u"again", 4);
    EXPECT_THAT(take_messages(), ElementsAre("é4"));
}

TEST_F(Scripts, HooksThatFireEachOtherWithoutEndAreStopped) {
    // Tests start with empty listeners, so the game reaches the hooks only through these two
    // connections.
    on_script.new_game = ScriptEngine::fireNewGame;
    on_script.game_left = ScriptEngine::fireLeaveGame;
    // Both hooks start a new game twice and swallow the errors, so a limit on depth alone would
    // leave the calls doubling per level: 20 levels make over a million. The first start comes
    // from a coroutine, so the guard must also work across Lua threads.
    put_file("data/script/echoes.lua", R"(
        local function again() pcall(start_new_game) pcall(start_new_game) end
        set_event_hook("new_game", again)
        set_event_hook("leave_game", again)
        coroutine.wrap(function() start_new_game() end)())");
    CaptureStderr();
    EXPECT_FALSE(script_engine->loadScript("echoes.lua"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("without end"));
    // Without this the next start_new_game would set the same hooks off again.
    script_engine->clearHooks();
    EXPECT_EQ(lua("start_new_game() return get_world_state().num_players"), "2");
}

TEST_F(Scripts, AnEndlessLoopIsStoppedEvenIfItCatchesErrors) {
    script_engine = std::make_unique<ScriptEngine>(0);
    // The endless inner loop runs in a coroutine under pcall, and the outer loop starts another
    // when it fails. Stopping one coroutine is therefore not enough; the error must get past the
    // outer loop too.
    put_file("data/script/loop.lua",
             "while true do pcall(coroutine.wrap(function() while true do end end)) end");
    CaptureStderr();
    EXPECT_FALSE(script_engine->loadScript("loop.lua"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("has run for too long"));
    EXPECT_EQ(lua("return get_beginner()"), "1");
}

TEST_F(Scripts, RunningOutOfMemoryIsAnErrorLikeAnyOther) {
    // The page is 2^20 bytes, and joining it to i makes a new string on each pass, so 300 passes
    // keep about 300 MiB and 30 about 30 MiB. The engine's limit must lie between them.
    put_file("data/script/hoard.lua", R"(local kept, page = {}, ("x"):rep(2^20)
                                         for i = 1, tonumber(ARG1) do kept[i] = i .. page end)");
    CaptureStderr();
    EXPECT_FALSE(script_engine->loadScript("hoard.lua 300"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("not enough memory"));
    EXPECT_TRUE(script_engine->loadScript("hoard.lua 30"));
}

TEST_F(Scripts, AFinalizerMayFailWhileTheGameHandsOverArguments) {
    // The proxy is unreachable at once, but the full collection comes before it is made, so its
    // failing finalizer is left for a later one, during the calls below.
    lua(R"(set_event_hook("console", function() end)
           collectgarbage()
           getmetatable(newproxy(true)).__gc = function() error("too late") end)");
    CaptureStderr();
    // The number in front makes the strings differ, so Lua cannot share them. Together they are
    // about 1 MB of garbage, which drives the collector while arguments are handed over.
    for (int line = 0; line < 5000; ++line) {
        script_engine->fire(hook::console, {std::to_string(line) + std::string(200, '.'), 0});
    }
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("too late"));
}

TEST_F(Scripts, AFrameHookMayStartANewGameInTheMiddleOfATurn) {
    on_match.frame_entered = ScriptEngine::fireEnterFrame;
    // The new game begins inside a step of the old one. The result "0 77" shows that the new rules
    // hold and that the interrupted turn has not advanced the new match.
    lua(R"(set_event_hook("enter_frame", function()
               if get_world_state().match_frame == 3 then run_cmd("set matchframes 77") start_new_game() end
           end)
           step_game())");
    finish_turn();
    EXPECT_EQ(lua("local w = get_world_state() return w.match_frame, w.game_frame"), "0 77");
}

TEST_F(Scripts, TheStartUpScriptSharesHooksByName) {
    const std::string start_up = file_bytes("data/script/startup.lua");
    put_file("data/script/shipped.lua", start_up + R"(
        add_hook("key_up", "a", function() echo("a") return 1 end)
        add_hook("key_up", "b", function() echo("b") end))");
    script_engine->loadScript("shipped.lua");
    // Both functions run, in the order they were added, although "a" already uses the key up. Once
    // "a" is removed, "b" still prints but returns nothing, so the key is no longer used.
    EXPECT_TRUE(ScriptEngine::fireKey('x', false));
    script_engine->callRemoveHooks("a");
    EXPECT_FALSE(ScriptEngine::fireKey('x', false));
    script_engine->announce(1, "news");
    EXPECT_THAT(take_messages(), ElementsAre("a", "b", "b", "news"));

    put_file("data/script/startup.lua", start_up);
    // Hook "b" must not survive this second load, so the key press after it prints nothing.
    script_engine->loadScript("startup.lua");
    ScriptEngine::fireKey('x', false);
    EXPECT_THAT(take_messages(), testing::IsEmpty()) << "or no name could remove them any more";
}

} // namespace
} // namespace zv::test
