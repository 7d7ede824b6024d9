#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"Skerrow: a one-finger bomb duel"};
  CLI11_PARSE(app, argc, argv);
  return 0;
}
