/*
 * Passes the command line on and returns the result as exit code.
 */
#include "app/Game.h"

int main(int argc, char** argv) { return drevomil::Main(argc, argv); }
