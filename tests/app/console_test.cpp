/*
 * Runs lines through console_exec and compares the messages, files and network traffic that
 * result. The fixture starts outside multiplayer, so tests that need a multiplayer game set
 * game.game_type first. Other tests drive chat_send_input, which chooses between console, chat and
 * server, and the history kept in history.log. Where it matters what a server hears, a tcp_peer
 * stands at the other end.
 */
#include "app/console/console.h"

#include "app/console/command_table.h"
#include "app/console/history.h"
#include "base/files.h"
#include "base/hosts.h"
#include "base/options.h"
#include "base/text/strings.h"
#include "net/account/saved_login.h"
#include "net/game_server/client.h"
#include "support/app_fixture.h"
#include "support/tcp_peer.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Console = app_fixture;

TEST_F(Console, AnswersAsTheUserExpects) {
    // The cases share one state and run in order: altimeter 1 makes the next line answer that it
    // is on, and ws 2 reads back what the line before it set. The buddy [x]Bob is listed as bob,
    // so bob counts as the same one. A nan is not taken as a value, and ws 5 still shows the inf.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"  ec  привет \r\n", {"привет"}},
        {"chl", {"chl needs a parameter"}},
        {"kick bob", {"command is only available during multiplayer"}},
        {"altimeter 1", {}},
        {"altimeter", {"altimeter is on"}},
        {"jointsound", {"joint over sound toggled off."}},
        {"set mf 80", {"80"}},
        {"set matchframes", {"80"}},
        {"opt Shaders 1", {"Invalid option"}},
        {"opt shaders 1", {"This option must be set from the option menu"}},
        {"dof 1", {"Shaders must be enabled first!"}},
        {"ws 2 0.5 0.25", {}},
        {"ws 2", {"0.50 0.25 0.00 1.00"}},
        {"ws 5 inf", {}},
        {"ws 5 nan", {"inf 0.00 0.00 0.00"}},
        {"printrpg 2", {"Player ID out of bounds"}},
        {"closetab", {"main tab can't be closed"}},
        {"lr missing.rpl", {"Unable to load replay"}},
        {"sr no/such/folder", {"unable to save replay"}},
        {"er rules.zvm", {"Game rules exported to rules.zvm"}},
        {"ab [x]Bob", {"[x]Bob was added to your buddies list."}},
        {"ab bob", {"bob is already in your buddies list."}},
        {"lb", {"Your buddies:", "bob"}},
        {"rb eve", {"eve is not in your buddies list."}},
    };
    for (const auto& [line, answer] : cases) {
        console_exec(line);
        EXPECT_EQ(take_messages(), answer) << line;
    }
    // A command must match its name whole and in small letters; an empty line and a # note are no
    // commands either.
    for (const char* line : {"", "  # note", "HELP", "helpme"}) {
        EXPECT_FALSE(console_exec(line)) << line;
    }
    console_exec("join dojo");
    EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("lobby_host")));
}

TEST_F(Console, HelpListsWhatTheKindOfGameAllows) {
    console_exec("help");
    const std::vector<std::string> brief = take_messages();
    EXPECT_THAT(brief, Contains("/loadmod[/lm]  sambo.zvm"));
    EXPECT_THAT(brief, Not(Contains(HasSubstr("/emote"))));
    EXPECT_THAT(brief, Not(Contains(HasSubstr("/quit"))));

    game.game_type = play_mode::multi;
    console_exec("help full");
    const std::vector<std::string> full = take_messages();
    EXPECT_THAT(full, Contains(HasSubstr("/kick[/ki]")));
    EXPECT_THAT(full, Not(Contains(HasSubstr("/loadmod"))));
}

TEST_F(Console, RedirectsOutputIntoAFileOpenedBeforeTheCommandRuns) {
    const int matchframes = edit_rules.matchframes;
    EXPECT_TRUE(console_exec("set > rules.txt"));
    EXPECT_THAT(take_messages(), IsEmpty());
    EXPECT_THAT(file_bytes("rules.txt"), HasSubstr("set matchframes " + std::to_string(matchframes) + "\n"));
    // A '>' that ends the line names no file.
    EXPECT_TRUE(console_exec("set > "));
    EXPECT_THAT(take_messages(), ElementsAre("none"));

    // The file is opened first: kick bob leaves kicked.txt empty although it is refused, and with
    // a path that cannot be opened the complaint is about the path, not about multiplayer.
    const std::pair<const char*, const char*> refusals[] = {
        {"kick bob > kicked.txt", "command is only available during multiplayer"},
        {"kick bob > no/such/folder", "Unable to open no/such/folder"},
        {"set mf 7 > no/such/folder", "Unable to open no/such/folder"},
    };
    for (const auto& [line, message] : refusals) {
        EXPECT_FALSE(console_exec(line)) << line;
        EXPECT_THAT(take_messages(), ElementsAre(message)) << line;
    }
    EXPECT_EQ(file_bytes("kicked.txt"), "");
    EXPECT_EQ(edit_rules.matchframes, matchframes);
}

TEST_F(Console, AServerWritesNothingAndStaysInTheGameFolder) {
    // These write files, or name a path that leaves the folder through .., a leading slash or a
    // backslash. The path may also stand after another argument, as in lp 0 ../x.
    for (const char* line : {"ffmpeg a b", "sr x", "ew x", "set > x", "lm ../x.zvm", "exec /etc/passwd",
                             "lp 0 ../x", "ls a.lua ..", "dl ..\\x"}) {
        EXPECT_FALSE(console_exec(line, console_mode::restricted)) << line;
    }
    put_file("outer.zvs", "ex inner.zvs\n");
    put_file("inner.zvs", "er stolen.zvm\nopt blood 0\n");
    // Any other name is the command's to judge.
    for (const char* line : {"lm x.zvm", "lm a:b.zvm", "lr a\tb"}) {
        EXPECT_TRUE(console_exec(line, console_mode::restricted)) << line;
    }
    // The restriction passes from outer.zvs to the inner.zvs it runs: er is refused there, yet the
    // line after it still turns blood off.
    EXPECT_TRUE(console_exec("exec outer.zvs", console_mode::restricted));
    EXPECT_FALSE(option_on(opt::blood));
    EXPECT_FALSE(file_exists("stolen.zvm"));

    // The same file without the restriction does export, so it was the mode that stopped it above.
    console_exec("exec outer.zvs");
    EXPECT_TRUE(file_exists("stolen.zvm"));
}

TEST_F(Console, AServerCannotRunWhatItSentOrTouchTheAccount) {
    // Set so that these lines cannot be turned down merely for being outside multiplayer.
    game.game_type = play_mode::multi;
    put_file("data/sent.tga", "echo sent\n");
    for (const char* line :
         {"exec data/sent.tga", "opt autoupdate 1", "lo eve x", "pass x", "rm", "fm", "rb ann"}) {
        EXPECT_FALSE(console_exec(line, console_mode::restricted)) << line;
    }
    EXPECT_THAT(take_messages(), IsEmpty());
}

TEST_F(Console, AMultiplayerGameWhoseServerIsGoneSaysSo) {
    game.game_type = play_mode::multi;
    const std::string mod = edit_rules.mod.str();
    for (const char* line : {"reset", "lm x.zvm"}) {
        console_exec(line);
        EXPECT_THAT(take_messages(), ElementsAre("Disconnected. Lost contact with server")) << line;
    }
    // The refusal comes before any change: the mod stays, and so does the kind of game.
    EXPECT_EQ(edit_rules.mod, mod);
    EXPECT_TRUE(is_multiplayer());
}

TEST_F(Console, AFileThatRunsItselfStops) {
    std::string lines;
    // With a hundred lines, a depth limit that skipped only the innermost call would still leave
    // 100 * 100 calls at the second level and a hundred times more at each further one.
    for (int i = 0; i < 100; ++i) {
        lines += "exec loop.zvs\n";
    }
    put_file("loop.zvs", lines);
    console_exec("exec loop.zvs");
    EXPECT_THAT(take_messages().back(), HasSubstr("nest too deep"));

    // Nesting must be counted back down after the stop, or this file would be refused too.
    put_file("fine.zvs", "echo fine\n");
    console_exec("exec fine.zvs");
    EXPECT_THAT(take_messages(), ElementsAre("echo fine", "fine"));
}

TEST_F(Console, PasswordsAreNeitherStoredNorEchoed) {
    put_file("history.log", "/pa hunter2\n");
    history_load();
    // A login keeps its name, and /pass loses its redirect along with the password. The last line
    // has no slash, so it is chat and stays whole.
    for (const char* line :
         {"/login bob hunter2", "/ LO bob hunter2", "/pass hunter2 > x", "pass the salt?"}) {
        history_add(line);
    }
    history_save();
    EXPECT_EQ(file_bytes("history.log"), "/pa\n/login bob\n/ LO bob\n/pass\npass the salt?\n");

    game.game_type = play_mode::multi;
    // A running file shows its lines as messages, and here the password is also the name to
    // redirect to, so neither the messages nor the folder may show it.
    put_file("secret.zvs", "lo bob hunter2>hunter2\n");
    console_exec("exec secret.zvs");
    EXPECT_THAT(take_messages(), Not(Contains(HasSubstr("hunter2"))));
    EXPECT_FALSE(file_exists("hunter2"));
}

TEST_F(Console, RemembersTheLoginWholeAsItWasTyped) {
    game.game_type = play_mode::multi;
    const std::string name(name_string::max_size(), 'n');
    const std::string password = std::string(150, 'p') + "!";
    console_exec("login " + name + " " + password);
    console_exec("rememberme");
    EXPECT_THAT(take_messages(), ElementsAre("Your account is remembered!"));
    const auto remembered = load_login();
    const auto resumed = load_login_local();
    // Comes before the ASSERT, which ends the test when it fails and would skip the forgetting.
    console_exec("forgetme");
    ASSERT_TRUE(remembered && resumed);
    EXPECT_EQ(remembered->name, name);
    EXPECT_EQ(remembered->password, password);
    EXPECT_EQ(resumed->name, name);
    EXPECT_EQ(resumed->password, password);
}

TEST_F(Console, TypedLinesGoToTheConsoleOrTheServerButNoPasswordInTheClear) {
    tcp_peer server;
    ASSERT_TRUE(game_socket.init(server.address()));
    ASSERT_TRUE(server.accept());
    chat_set_channel_type(1, channel_type::whisper);
    chat_set_channel_name(1, "bob");
    // The empty line sends nothing, a lone slash is spoken as it stands, and /echo runs here.
    // /motd and /kick go to the server without their slash, and the login is held back.
    for (const char* line : {"", "hello", "/", "/echo local", "/motd", "/kick bob", "/login bob hunter2"}) {
        chat_send_input(0, line);
    }
    chat_send_input(1, "psst");
    net_disconnect();
    EXPECT_EQ(server.read_rest(), "SAY hello\nSAY /\nmotd\nkick bob\nwhisper bob psst\nQUIT\n");
}

TEST_F(Console, AnArgumentIsCutAt511BytesBetweenLetters) {
    std::string euros;
    // The sign takes 3 bytes in UTF-8, 600 in all. 511 / 3 is 170 with a byte left over, so 510
    // bytes stay.
    for (int i = 0; i < 200; ++i) {
        euros += "\u20ac";
    }
    console_exec("echo " + euros);
    EXPECT_THAT(take_messages(), ElementsAre(euros.substr(0, 170 * 3)));
}

TEST_F(Console, ReconnectGoesOnlyWhereTheLastConnectWent) {
    tcp_peer server;
    // Were reconnect to fall back on this host, it would reach the server and the accept below
    // would notice.
    set_host(host_setting::game_host, server.address());
    last_server_address.clear();
    console_exec("reconnect");
    EXPECT_FALSE(server.accept(std::chrono::milliseconds(200))) << "no server was connected to before";
    EXPECT_THAT(take_messages(), ElementsAre(testing::StartsWith("Failed to connect to ")));

    console_exec("connect " + server.address());
    ASSERT_TRUE(server.accept());
    console_exec("reconnect");
    EXPECT_TRUE(server.accept());
    net_disconnect();
    set_host(host_setting::game_host, "");
}

TEST_F(Console, NoSpellingOfAPasswordCommandSendsTheLineAsItIs) {
    const char* spellings[] = {
        "/LOGIN bob hunter2", "/Login bob hunter2",   "/LO bob hunter2",
        "/ Lo  bob hunter2",  "  /login bob hunter2", "/login\tbob hunter2",
        "/PASS hunter2",      "/Pa  hunter2 > x",     "/pA\thunter2",
    };
    tcp_peer server;
    ASSERT_TRUE(game_socket.init(server.address()));
    ASSERT_TRUE(server.accept());
    // In single play nothing may be sent, so the first thing the server hears is the "over" that
    // ends that round. In multiplayer the six spellings of login and the three of pass arrive as
    // commands.
    for (const play_mode mode : {play_mode::single, play_mode::multi}) {
        game.game_type = mode;
        for (const char* line : spellings) {
            ASSERT_TRUE(holds_password(line)) << line;
            chat_send_input(0, line);
        }
        chat_send_input(0, "over");
    }
    game.game_type = play_mode::single;
    net_disconnect();
    // Typed in any case, each runs as its command, which sends only during multiplayer.
    const std::string rest = server.read_rest();
    const std::vector<std::string_view> heard = str_split(rest, "\n");
    ASSERT_THAT(heard, Contains("SAY over").Times(2));
    EXPECT_EQ(heard.front(), "SAY over");
    EXPECT_THAT(heard, Contains(StartsWith("mlogin bob ")).Times(6));
    EXPECT_THAT(heard, Contains(StartsWith("pass hunter2")).Times(3));
    // Three is the number of pass lines, so the six mlogin lines do not hold the password as
    // typed.
    EXPECT_THAT(heard, Contains(HasSubstr("hunter2")).Times(3));
    EXPECT_FALSE(file_exists("x"));
}

TEST_F(Console, HistoryKeepsTheLast128Lines) {
    for (int n = 1; n <= 130; ++n) {
        history_add("line " + std::to_string(n));
    }
    history_save();
    history_load();
    EXPECT_EQ(history_get(0), "line 3");
    EXPECT_EQ(history_get_back(0), "line 130");
}

TEST_F(Console, HistoryKeepsLettersWholeAndReadsAnOverlongLineAsSeveral) {
    std::string letters;
    // 200 letters of 2 bytes make 400 bytes, yet they come back as one line: the limit of 255
    // counts letters.
    for (int n = 0; n < 200; ++n) {
        letters += "ж";
    }
    history_add(letters);
    history_save();
    history_load();
    EXPECT_EQ(history_get_back(0), letters);

    // 600 splits into 255, 255 and 90, and the line of exactly 255 stays one, which makes four.
    put_file("history.log", std::string(600, 'x') + "\n" + std::string(255, 'y') + "\n");
    history_load();
    ASSERT_EQ(history_count(), 4);
    EXPECT_EQ(history_get(0), std::string(255, 'x'));
    EXPECT_EQ(history_get(2), std::string(90, 'x'));
    EXPECT_EQ(history_get(3), std::string(255, 'y'));
}

TEST_F(Console, FfmpegGetsNamesThatCannotBeOptions) {
    // Takes the program's place and writes down its arguments. The mv makes the finished file
    // appear at once, since the test waits only for it to exist.
    put_file("data/bin/ffmpeg", "#!/bin/sh\necho \"$@\" > partial; mv partial arguments\n");
    std::filesystem::permissions("data/bin/ffmpeg", std::filesystem::perms::owner_all);
    console_exec("ffmpeg -y;ls http://out $HOME");
    ASSERT_TRUE(eventually([] { return file_exists("arguments"); }));
    // The ./ keeps -y from being read as an option and http: as an address. The semicolon and
    // $HOME arrive as typed, so no shell has acted on them.
    EXPECT_EQ(file_bytes("arguments"),
              "-nostdin -i ./-y;ls -target ntsc-svcd -q:v 2 -aspect 4:3 ./http://out $HOME\n");
}

TEST_F(Console, NoArgumentHarmsAnyCommand) {
    // Among these are numbers at and beyond the limits of int, printf directives, an overlong word
    // and a letter cut short. The loop checks no answers; a crash is what would fail it.
    const std::string arguments[] = {
        "",       "-1",   "-2147483648 -2147483648", "99999999999 1e99 nan",
        "%n%s%n", "0 %n", std::string(3000, 'x'),    "0 \xff\xe2\x82",
    };
    for (const console_cmd& command : console_cmd_table()) {
        // These would leave the test's folder for the network or for another program.
        if (command.name == "connect" || command.name == "ffmpeg") {
            continue;
        }
        for (const std::string& argument : arguments) {
            console_exec(std::string(command.name) + " " + argument);
            step_match();
        }
    }
    // The commands may have left the match in any state, so a new one is started, which must still
    // run a full turn of 10 frames.
    start_free_play();
    hit_button_step(0);
    finish_turn();
    EXPECT_EQ(world.match_frame, 10);
}

} // namespace
} // namespace zv::test
