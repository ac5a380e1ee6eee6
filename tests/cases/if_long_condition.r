if (alpha > beta1 & gamma2 < delta3 | eps4xyzw) x = 1
while (alpha > beta1 & gamma2 < delta3 | eps4xyzw) y = 1
