# sieve: the primes below a limit, by the sieve of Eratosthenes.
define(LIMIT, 50)
define(YES, 1)
define(NO, 0)

      program sieve
      integer prime(LIMIT), i, j, count
      for (i = 1; i <= LIMIT; i = i + 1)
         prime(i) = YES
      prime(1) = NO
      for (i = 2; i * i <= LIMIT; i = i + 1) {
         if (prime(i) == NO)
            next
         for (j = i * i; j <= LIMIT; j = j + i)
            prime(j) = NO
      }
      count = 0
      do i = 1, LIMIT {
         if (prime(i) == YES) {
            count = count + 1
            write(6, 10) i
         }
      }
      write(6, 20) count
 10   format(i4)
 20   format(i4, ' primes')
      end
