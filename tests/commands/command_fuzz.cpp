// Random use of the whole menu table on the scripted window, from a seed, for as long as asked:
//   command_fuzz --seed N [--seconds S] [--sequences K]
#include "support/random_use.h"

int main(int argc, char** argv) {
    return cg::test::randomUseMain(argc, argv, "command_fuzz");
}
