#include "app/TProgramEntry.h"

int main(int argc, char *argv[])
{
    return TProgramEntry::Run(argc, argv);
}
