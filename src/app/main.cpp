/*
 * Entry point: hands the arguments on and returns the exit status.
 */
#include "Startup.h"

int main(int argc, char** argv)
{
    return Run_program(argc, argv);
}
