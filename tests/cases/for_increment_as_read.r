define STEP 1
for (i = 1; i <= n; i = i + STEP) {
  define STEP 2
  x = STEP
}
