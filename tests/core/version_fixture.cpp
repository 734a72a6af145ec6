// A program that only carries a version record; the version reader's tests read it back.
int main()
{
    return 0;
}
