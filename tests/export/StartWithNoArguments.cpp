// Starts the program named by the first argument with an empty argument
// vector, not even its own name, in this environment.

#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc < 2)
        return 2;
    char* none[] = {nullptr};
    execve(argv[1], none, environ);
    return 127;
}
