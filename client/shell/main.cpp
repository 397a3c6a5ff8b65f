/*
 * Runs the client and turns an escaping standard exception into a failing exit status.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "client/shell/start_up.h"

int main(int argc, char** argv) try {
    return varnok::run_client(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "varnok: " << error.what() << '\n';
    return EXIT_FAILURE;
}
