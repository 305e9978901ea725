// The main of every layer's test program: each test starts from the program's fresh state, so that a test
// program passes whole and in any order, as well as one test at a time.
#include "support/fresh_start/program_state.h"

#include <gmock/gmock.h>

namespace {

class fresh_start : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { zv::test::reset_program_state(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new fresh_start);
    return RUN_ALL_TESTS();
}
