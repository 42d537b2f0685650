/* A module with 20 bytes of thread-local storage. Its block is allocated
   (with malloc, which AddressSanitizer serves) when the main thread first
   touches it. */
__thread char value[20];
char *value_address(void) { return value; }
